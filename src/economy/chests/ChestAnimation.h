#pragma once
// ChestAnimation: the chest graphic every chest picture uses. The graphic
// is a rig of drawn parts played by a SkeletonAnimation (Appear, Open,
// Reopen, Idle, IdleJump); a chest family picks the look of the parts by
// skin name, whole or damaged. The skin is put on a moment after the
// object starts, so a chest is loaded before its object is shown. A chest
// id of no known family wears the skin named kUnknownSkin, when the graphic
// has one.
//
// ChestController: a chest graphic with its name label, reloaded only when
// the chest id changes.

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

class ChestInfoGroupAsset;

enum class ChestAnimationState { Appear = 0, Open = 1, Reopen = 2, Idle = 3, IdleJump = 4 };
enum class ChestAction { Open = 0, Appear = 1, Reopen = 2 };
enum class ChestType { Common = 0, Legendary = 1 };
void DescribeEnum(engine::EnumFields<ChestAnimationState>& e);
void DescribeEnum(engine::EnumFields<ChestType>& e);
const char* AnimationName(ChestAnimationState state);
const char* AnimationName(ChestAction action);

/// One part's drawing under a skin: the image at `part` (a path below the graphic) shows `sprite`.
struct ChestSkinPart {
    std::string part;
    engine::Ref<engine::Sprite> sprite;
    static void Describe(engine::Fields<ChestSkinPart>& f);
    bool operator==(const ChestSkinPart&) const = default;
};

struct ChestSkin {
    std::string name;
    std::vector<ChestSkinPart> parts;
    static void Describe(engine::Fields<ChestSkin>& f);
    bool operator==(const ChestSkin&) const = default;
};

class ChestAnimation : public engine::Component {
public:
    static void Describe(engine::Fields<ChestAnimation>& f);

    static constexpr const char* kUnknownSkin = "unknown";

    void LoadChest(const std::string& chestId, double damage);
    void SetAnimation(ChestAnimationState state);
    void SetAnimation(const std::string& animationName);
    /// Shows the active graphic's object when true, hides it when false.
    void SetFreeze(bool value);
    /// Puts on the skin of that name; false when the graphic has none of that name.
    bool SetSkin(const std::string& skinName);
    /// Tints every drawn part of the active graphic.
    void SetColor(engine::Color color);

    engine::SkeletonAnimation* ChestGUI() const { return _chestGraphic.Get(); }
    /// The graphic in use: the interface one in canvas mode, else the world one.
    engine::SkeletonAnimation* Active() const;
    ChestInfoGroupAsset* ChestInfoGroup() const;
    const std::string& ChestId() const { return _chestId; }
    double Damage() const { return _damage; }
    const std::string& CurrentSkin() const { return _skin; }

    bool IsCanvasMode = true;
    engine::Ref<engine::SkeletonAnimation> _chestAnimation;
    engine::Ref<engine::SkeletonAnimation> _chestGraphic;
    ChestAnimationState StartAnimation = ChestAnimationState::Idle;
    bool loopAnimation = true;
    std::vector<ChestSkin> skins;

protected:
    void Start() override;

private:
    engine::Routine ApplySkinLater();

    std::string _chestId;
    engine::Ref<ChestInfoGroupAsset> _chestInfoGroup;
    double _damage = 0;
    std::string _skin;
};

class ChestController : public engine::Component {
public:
    static void Describe(engine::Fields<ChestController>& f);
    void LoadChest(const std::string& chestId);
    const std::string& CurrentChestId() const { return _curChestId; }

    engine::Ref<engine::Text> _txtChestName;

private:
    std::string _curChestId;
};
