/*
 * Fills the opponent header from a scouting result and dresses it to match a season's skin.
 * UpdateUI writes the texts and picks one of two name labels by language. SetMerchantSkin and
 * SetLevelSkin can be called apart from it; both treat a missing or inactive skin as the plain
 * look, and both leave things as they are for an active skin they don't recognise.
 */
#include "modes/inbox/RaidRewardHud.h"

#include "data/rules/GameRules.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "foundation/localization/Translator.h"
#include "foundation/text/MonoExPersian.h"
#include "scenes/hud/LevelHud.h"

namespace {
constexpr const char* kTrophySprite = " <sprite name=trophy>";
constexpr const char* kHeavenCaravan = "Skin.Caravan.Heaven";
constexpr const char* kSanguorCaravan = "Skin.Caravan.Sanguor";

void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}
// For references to components: switches the whole object that owns the component. Plain objects
// go to the overload above through Get().
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->GetObject()->SetActive(active);
}
}  // namespace

void RaidRewardHud::Describe(engine::Fields<RaidRewardHud>& f) {
    f.Base<engine::Component>().Name("RaidRewardHud");
    f.Add("txtRaidGold", &RaidRewardHud::txtRaidGold);
    f.Add("txtChangedGp", &RaidRewardHud::txtChangedGp);
    f.Add("txtEnemyName", &RaidRewardHud::txtEnemyName);
    f.Add("txtEnemyNameIranFormat", &RaidRewardHud::txtEnemyNameIranFormat);
    f.Add("txtEnemyLevel", &RaidRewardHud::txtEnemyLevel);
    f.Add("txtEnemyTrophy", &RaidRewardHud::txtEnemyTrophy);
    f.Add("enemyInfoNode", &RaidRewardHud::enemyInfoNode);
    f.Add("lootNode", &RaidRewardHud::lootNode);
    f.Add("trophyNode", &RaidRewardHud::trophyNode);
    f.Add("btnNext", &RaidRewardHud::btnNext);
    f.Add("iconLevelNormal", &RaidRewardHud::iconLevelNormal);
    f.Add("iconLevelSanguor", &RaidRewardHud::iconLevelSanguor);
    f.Add("iconLevelHeaven", &RaidRewardHud::iconLevelHeaven);
    f.Add("_merchant", &RaidRewardHud::_merchant);
}

void RaidRewardHud::UpdateUI(const ScoutData& data) {
    SetActive(trophyNode.Get(), true);
    SetActive(btnNext, true);

    engine::Text* name = txtEnemyName.Get();
    const bool persian =
        Qirv::Localization::Translator::Default().CurrentLanguage() == Qirv::Localization::Translator::kPersian;
    if (persian) {
        // The two name labels stand in for each other, so one is hidden as the other appears, and
        // from here on the name is written to the Persian one.
        SetActive(txtEnemyNameIranFormat, true);
        SetActive(txtEnemyName, false);
        name = txtEnemyNameIranFormat.Get();
    }
    const ProfileData* defender = data.DefenderProfile.get();
    if (name && defender) {
        std::string shown = GameUtils::GetRealDisplayName(defender->DisplayName);
        // The right-to-left text lays its characters out from the right, so
        // it takes the shaped name back to front: a Persian name then joins
        // and reads properly, and a Latin one is not drawn mirrored.
        if (persian && name->RightToLeft())
            shown = Qirv::Localization::Translator::ReverseTranslation(MonoEx::Persian(shown));
        name->SetText(shown);
    }

    // The win comes first and the loss second, matching the order of the places in the label's
    // text: WinGp 30 and LoseGp 12 pass "30" and "12".
    if (Qirv::UI::TextRichText* gp = txtChangedGp.Get())
        gp->SetTextValues({std::to_string(data.WinGp), std::to_string(data.LoseGp)});

    // The glory to win or lose comes from the scouting data itself, so it is written even when the
    // defender's profile is absent. Level and trophies need the profile.
    if (!defender) return;
    if (engine::Text* level = txtEnemyLevel.Get()) level->SetText(std::to_string(defender->Level()));
    if (engine::Text* trophy = txtEnemyTrophy.Get())
        trophy->SetText(std::to_string(defender->GloryPoint) + kTrophySprite);
}

void RaidRewardHud::SetMerchantSkin(const std::shared_ptr<SkinData>& skin) {
    engine::Object* merchant = _merchant.Get();
    auto* animator = merchant ? merchant->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    // One animator parameter selects the look: 0 is the plain merchant, 0.5 the Sanguor caravan
    // and 1 the Heaven caravan. The ids must match exactly here, unlike in SetLevelSkin.
    if (!skin || !skin->ActiveSelf())
        animator->SetFloat("Sanguor", 0.f);
    else if (skin->Id == kHeavenCaravan)
        animator->SetFloat("Sanguor", 1.f);
    else if (skin->Id == kSanguorCaravan)
        animator->SetFloat("Sanguor", 0.5f);
}

void RaidRewardHud::SetLevelSkin(const std::shared_ptr<SkinData>& skin) {
    if (!skin || !skin->ActiveSelf()) {
        SetActive(iconLevelNormal, true);
        SetActive(iconLevelSanguor, false);
        SetActive(iconLevelHeaven, false);
        return;
    }
    IconLevel* icon = nullptr;
    // The id only has to contain the word, so several skins can share a frame. Sanguor is tested
    // first and wins if an id holds both words.
    if (skin->Id.find("Sanguor") != std::string::npos)
        icon = iconLevelSanguor.Get();
    else if (skin->Id.find("Heaven") != std::string::npos)
        icon = iconLevelHeaven.Get();
    else
        return;
    // Leaves before the normal frame is hidden, so an unset season frame does not cost the player
    // the level display.
    if (!icon) return;
    IconLevel* normal = iconLevelNormal.Get();
    // The level is copied from the normal frame's label, so that label must hold the right number
    // before this is called.
    if (normal && normal->_txtLevel && icon->_txtLevel) icon->_txtLevel->SetText(normal->_txtLevel->GetText());
    SetActive(iconLevelNormal, false);
    icon->GetObject()->SetActive(true);
    // The frame gets the full id, so it can tell apart skins that share it.
    icon->Show(skin->Id);
}
