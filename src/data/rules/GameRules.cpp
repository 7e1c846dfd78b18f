/*
 * Turns ids, levels and asset figures into the values that models and screens show. Resource ids
 * go through one table, which gives both the sprite name and the type code. Growth with level is a
 * step raised to the level less one, so level 1 leaves the base figure unchanged. The fill
 * functions write into models the caller owns, and those that end in whole numbers use the
 * saturating helpers.
 */
#include "data/rules/GameRules.h"

#include <sys/utsname.h>

#include <fmt/format.h>
#include <cmath>

#include "data/player/ProfileData.h"
#include "data/player/Saturating.h"
#include "engine/runtime/Application.h"
#include "foundation/text/CodePoints.h"

namespace GameUtils {
namespace {

struct ResourceGlyph {
    const char* id;
    const char* sprite;
    int type;  // RewardItemModel::Type, or -1 to keep the model's
};

// Ids match exactly and in full. The type numbers are cast straight to RewardItemModel::Type, so
// they must change together with that enum.
constexpr ResourceGlyph kResources[] = {
    {"Resource.Diamond", "diamond", 0},
    {"Resource.Gold", "gold", 1},
    {"Point.Glory", "trophy", 4},
    {"Point.Exp", "xp", 5},
    {"EventResource.DarkSoul", "dark_soul", 6},
    {"EventResource.Fame", "fame", 7},
    {"EventResource.GoldIngot", "gold_ingot", 8},
    {"Resource.Key", "key", -1},
    {"Ads", "video", -1},
    {"Resource.Honor", "honor", -1},
};

const ResourceGlyph* FindResource(const std::string& id) {
    for (const auto& r : kResources)
        if (id == r.id) return &r;
    return nullptr;
}

std::string OsDescription() {
    utsname u{};
    // An empty description contains no "API", so a failed call ends in 30 frames a second.
    if (uname(&u) != 0) return "";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace

int CityFrameRateFor(const std::string& description) {
    size_t at = description.find("API");
    if (at == std::string::npos || at == 0) return 30;
    int value = 0;
    if (at + 6 <= description.size()) {
        // Skips "API" and one separator, then takes two characters: "OS API-26" gives "26" and so
        // 60, while "OS API-25" gives 30. The size test before it makes sure both characters
        // exist.
        std::string digits = description.substr(at + 4, 2);
        bool ok =
            std::isdigit(static_cast<unsigned char>(digits[0])) && std::isdigit(static_cast<unsigned char>(digits[1]));
        // Converted only when both characters are digits, so stoi cannot throw; otherwise the
        // value stays 0 and the rate is 30.
        if (ok) value = std::stoi(digits);
    }
    return value > 25 ? 60 : 30;
}

void SetFrameRate_City() {
    engine::Application::SetTargetFrameRate(30);
    int rate = CityFrameRateFor(OsDescription());
    if (rate != 30) engine::Application::SetTargetFrameRate(rate);
}

void SetFrameRate_Battle() { engine::Application::SetTargetFrameRate(30); }

std::string GetResource_IconFontString(const std::string& id) {
    const ResourceGlyph* r = FindResource(id);
    return r ? fmt::format("<sprite name={}>", r->sprite) : "";
}

void ParseResource(const std::string& id, RewardItemModel& model) {
    model._id = id;
    // For an unknown id, or one with type -1 such as "Resource.Key", the model keeps the type it
    // had, which matters when a model is reused.
    if (const ResourceGlyph* r = FindResource(id); r && r->type >= 0) model._type = RewardItemModel::Type(r->type);
}

void ParseResource(const std::string& id, int quantity, RewardItemModel& model) {
    ParseResource(id, model);
    model._quantity = quantity;
}

bool CheckResource(const std::string& type, float value, const Player* player) {
    if (!player) return false;
    // May be null; experience and glory then count as not enough, while diamonds and gold are read
    // from the player and do not need it.
    const ProfileData* profile = player->Profile().get();
    if (type == "Resource.Diamond") return float(player->Diamond()) >= value;
    if (type == "Resource.Gold") return float(player->Gold()) >= value;
    if (type == "Point.Exp") return profile && float(profile->Exp()) >= value;
    if (type == "Point.Glory") return profile && float(profile->GloryPoint) >= value;
    return false;
}

void Fill_HeroModel_Asset(HeroModel& model, CharacterAsset& asset, int level) {
    // With 100 health and a step of 1.5, level 3 gives 100 * 1.5 * 1.5 = 225.
    float l = float(level - 1);
    model._hp = float(asset.Health()) * std::pow(asset._healthStep, l);
    model._shield = float(asset.Shield()) * std::pow(asset._shieldStep, l);
}

void Fill_SkillModels_Asset(int charLevel, int trainingLevel, std::vector<SkillModel>& models) {
    // Training adds 5 percent a level, compounded: level 1 gives 1 and level 3 gives 1.1025.
    const float m = std::pow(1.05f, float(trainingLevel - 1));
    for (SkillModel& s : models) {
        SkillAsset* asset = s._skillAsset.Get();
        if (!asset) continue;
        float v = float(asset->Value());
        s._delay = asset->Delay();
        volatile float trained = v * m;  // rounded to single precision before the subtraction
        // Training bonus and level growth both start from the base value and are converted
        // separately before they are added. For a value of 100, training level 3 and a step of 1.5
        // at character level 2, the parts are about 10.25 and 150; training does not multiply the
        // grown damage.
        int bonus = SaturatingTrunc(trained - v);
        int grown = SaturatingTrunc(v * std::pow(asset->_stepValue, float(charLevel - 1)));
        s._damage = SaturatingAdd(bonus, grown);
    }
}

void Fill_SkillModel(SkillModel& model, float skillValue, float skillValueStep, float skillDelay, int charLevel) {
    model._damage = SaturatingTrunc(skillValue * std::pow(skillValueStep, float(charLevel - 1)));
    model._delay = skillDelay;
}

void UpdateTrainingBonus(SkillModel& model, float skillValue, float skillValueStep, int trainingLevel) {
    float grown = skillValue * std::pow(skillValueStep, float(trainingLevel - 1));
    // Adds only the gain over the base value to the damage already there, so the model must be
    // filled first and each further call adds the gain again. A value of 100 with step 1.5 at
    // level 2 adds 50.
    model._damage = SaturatingAdd(model._damage, SaturatingTrunc(grown - skillValue));
}

std::string GetRealDisplayName(const std::string& full) {
    // The suffix is six characters, not six bytes: a name in Persian must
    // not lose half a letter.
    std::u32string chars = Qirv::TextHelpers::ToCodePoints(full);
    // A name of six characters or fewer would have nothing left.
    if (chars.size() <= 6) return "";
    chars.resize(chars.size() - 6);
    // "Archer _abcdef" first becomes "Archer _" and then "Archer".
    if (chars.size() >= 2 && chars.compare(chars.size() - 2, 2, U" _") == 0) chars.resize(chars.size() - 2);
    return Qirv::TextHelpers::ToUtf8(chars);
}

// The ranges are given by their upper ends, in ascending order. With {5, 10}, level 7 fails 1 to
// 5, the lower end moves to 6 and the result is "6-10"; level 11 lies past the last end and gives
// "11".
std::string Get_LevelRange(int level, const std::vector<int>& ranges) {
    int lower = 1;
    for (int e : ranges) {
        if (lower <= level && level <= e) return fmt::format("{}-{}", lower, e);
        lower = e + 1;
    }
    return std::to_string(level);
}

}  // namespace GameUtils
