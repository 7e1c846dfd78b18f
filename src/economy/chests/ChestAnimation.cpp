/*
 * Plays the shared chest rig and dresses it for a chest family. LoadChest stores the id, family
 * and damage and restarts the animation, while the skin follows separately from a routine begun in
 * Start, which reads those stored values after a short wait. Calls that touch the picture go
 * through Active, which picks the interface or world graphic and may give null. ChestController
 * sits on the same object as a ChestAnimation and forwards a changed id to it, along with the name
 * label.
 */
#include "economy/chests/ChestAnimation.h"

#include "data/master/Chests.h"
#include "economy/chests/ChestIds.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "foundation/localization/LocalBehaviour.h"

void DescribeEnum(engine::EnumFields<ChestAnimationState>& e) {
    e("Appear", ChestAnimationState::Appear)("Open", ChestAnimationState::Open)("Reopen", ChestAnimationState::Reopen)(
        "Idle", ChestAnimationState::Idle)("IdleJump", ChestAnimationState::IdleJump);
}
void DescribeEnum(engine::EnumFields<ChestType>& e) {
    e("Common", ChestType::Common)("Legendary", ChestType::Legendary);
}

// The strings are the animation names handed to the skeleton. The return after the switch covers a
// value cast from outside the enum.
const char* AnimationName(ChestAnimationState state) {
    switch (state) {
        case ChestAnimationState::Appear:
            return "Appear";
        case ChestAnimationState::Open:
            return "Open";
        case ChestAnimationState::Reopen:
            return "Reopen";
        case ChestAnimationState::Idle:
            return "Idle";
        case ChestAnimationState::IdleJump:
            return "IdleJump";
    }
    return "Idle";
}

// ChestAction is numbered differently from ChestAnimationState: Open is 0 here and 1 there.
// Casting one to the other would turn Open into Appear, so each enum has its own mapping.
const char* AnimationName(ChestAction action) {
    switch (action) {
        case ChestAction::Open:
            return "Open";
        case ChestAction::Appear:
            return "Appear";
        case ChestAction::Reopen:
            return "Reopen";
    }
    return "Open";
}

void ChestSkinPart::Describe(engine::Fields<ChestSkinPart>& f) {
    f.Add("part", &ChestSkinPart::part);
    f.Add("sprite", &ChestSkinPart::sprite);
}

void ChestSkin::Describe(engine::Fields<ChestSkin>& f) {
    f.Add("name", &ChestSkin::name);
    f.Add("parts", &ChestSkin::parts);
}

void ChestAnimation::Describe(engine::Fields<ChestAnimation>& f) {
    f.Base<engine::Component>().Name("ChestAnimation");
    f.Add("IsCanvasMode", &ChestAnimation::IsCanvasMode);
    f.Add("_chestAnimation", &ChestAnimation::_chestAnimation);
    f.Add("_chestGraphic", &ChestAnimation::_chestGraphic);
    f.Add("StartAnimation", &ChestAnimation::StartAnimation);
    f.Add("loopAnimation", &ChestAnimation::loopAnimation);
    f.Add("skins", &ChestAnimation::skins);
}

engine::SkeletonAnimation* ChestAnimation::Active() const {
    return IsCanvasMode ? _chestGraphic.Get() : _chestAnimation.Get();
}

ChestInfoGroupAsset* ChestAnimation::ChestInfoGroup() const { return _chestInfoGroup.Get(); }

// The family is looked up with league 1 in place of any placeholder, and is null for an unknown
// id. The skin is not changed here; ApplySkinLater picks it from the values stored.
void ChestAnimation::LoadChest(const std::string& chestId, double damage) {
    _chestId = chestId;
    _chestInfoGroup = engine::Ref<ChestInfoGroupAsset>(ChestIds::FindGroup(ChestIds::WithLeague(chestId, 1)));
    if (engine::SkeletonAnimation* graphic = Active()) {
        // Every family shares the drawn rig; starting again drops what it played.
        graphic->ClearTracks();
        graphic->SetAnimation(0, AnimationName(StartAnimation), loopAnimation);
    }
    _damage = damage;
}

void ChestAnimation::SetAnimation(ChestAnimationState state) { SetAnimation(std::string(AnimationName(state))); }

// Both overloads end here, so every animation uses track 0 and the same loopAnimation setting.
void ChestAnimation::SetAnimation(const std::string& animationName) {
    if (engine::SkeletonAnimation* graphic = Active()) graphic->SetAnimation(0, animationName, loopAnimation);
}

void ChestAnimation::SetFreeze(bool value) {
    if (engine::SkeletonAnimation* graphic = Active()) graphic->GetObject()->SetActive(value);
}

// The first skin with the name wins. True means the name was found, not that each part was:
// missing parts are skipped, and parts the skin does not list keep their current sprite. On
// failure CurrentSkin stays unchanged.
bool ChestAnimation::SetSkin(const std::string& skinName) {
    engine::SkeletonAnimation* graphic = Active();
    if (!graphic) return false;
    for (const ChestSkin& skin : skins) {
        if (skin.name != skinName) continue;
        for (const ChestSkinPart& part : skin.parts) {
            engine::Object* on = graphic->GetObject()->Find(part.part);
            auto* image = on ? on->GetComponent<engine::Image>() : nullptr;
            if (image) image->SetSprite(part.sprite.Get());
        }
        _skin = skinName;
        return true;
    }
    return false;
}

void ChestAnimation::SetColor(engine::Color color) {
    engine::SkeletonAnimation* graphic = Active();
    if (!graphic) return;
    for (engine::Image* image : graphic->GetObject()->GetComponentsInChildren<engine::Image>(true))
        image->SetColor(color);
}

void ChestAnimation::Start() { StartRoutine(ApplySkinLater()); }

engine::Routine ChestAnimation::ApplySkinLater() {
    co_await engine::WaitSeconds(0.2);
    if (ChestInfoGroupAsset* group = _chestInfoGroup.Get())
        SetSkin(_damage > 0 ? group->SkinDamagedName : group->SkinName);
    else if (!_chestId.empty())
        SetSkin(kUnknownSkin);
}

void ChestController::Describe(engine::Fields<ChestController>& f) {
    f.Base<engine::Component>().Name("ChestController");
    f.Add("_txtChestName", &ChestController::_txtChestName);
}

// Ids are compared as given, before any placeholder is replaced. The early return keeps a repeated
// call from restarting the animation. Damage is passed as 0, so a chest shown this way wears its
// whole skin.
void ChestController::LoadChest(const std::string& chestId) {
    if (chestId == _curChestId) return;
    _curChestId = chestId;
    if (auto* animation = GetObject()->GetComponent<ChestAnimation>()) animation->LoadChest(chestId, 0);
    if (_txtChestName) {
        auto* local = _txtChestName->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>();
        ChestInfoGroupAsset* group = ChestIds::FindGroup(ChestIds::WithLeague(chestId, 1));
        if (local) local->SetPhraseName(group ? group->DisplayName : "chest.unknown");
    }
}
