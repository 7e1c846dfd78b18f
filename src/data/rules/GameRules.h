#pragma once
// Game rules shared by the data layer, the battle and the screens: the
// frame-rate policy, resource glyphs and type codes, the growth of hero
// and skill numbers with level and training, and two text rules. All are plain functions without state; a word
// they do not know maps to a default.

#include <string>
#include <vector>

#include "data/assets/CharacterAsset.h"
#include "data/player/Player.h"
#include "data/models/BattleModels.h"
#include "data/models/CharModel.h"
#include "data/models/SkillModel.h"

namespace GameUtils {

/// 30 frames a second, or 60 on systems whose description names API 26 or later.
void SetFrameRate_City();
/// The frame rate the city policy picks for an operating-system description.
int CityFrameRateFor(const std::string& osDescription);
void SetFrameRate_Battle();

/// The rich-text sprite tag of a resource's icon; "" for any other id.
std::string GetResource_IconFontString(const std::string& id);
/// Sets the model's id and, for the known resources, its type.
void ParseResource(const std::string& id, RewardItemModel& model);
void ParseResource(const std::string& id, int quantity, RewardItemModel& model);
/// Whether the player holds at least `value` of diamonds, gold, experience or glory.
bool CheckResource(const std::string& resourceType, float value, const Player* player);

/// Hit points and shield grown by the asset's steps to the level.
void Fill_HeroModel_Asset(HeroModel& model, CharacterAsset& asset, int level);
/// Damage and delay of every model with a skill asset, grown to the
/// character level and the training level.
void Fill_SkillModels_Asset(int charLevel, int trainingLevel, std::vector<SkillModel>& models);
void Fill_SkillModel(SkillModel& model, float skillValue, float skillValueStep, float skillDelay, int charLevel);
void UpdateTrainingBonus(SkillModel& model, float skillValue, float skillValueStep, int trainingLevel);

/// The display name without its six-character suffix (and a " _" before it).
std::string GetRealDisplayName(const std::string& fullDisplayName);
/// "lower-upper" of the range holding the level, else the level itself.
std::string Get_LevelRange(int level, const std::vector<int>& levelRanges);

}  // namespace GameUtils
