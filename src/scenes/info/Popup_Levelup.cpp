/*
 * Builds the level-up pop-up and plays its reveal as a timed routine. Show stores the caller's
 * data and puts the object on the canvas; OnStart then launches Present, which fills in the level
 * and army size, makes the reward cards and animates them in turn. The close button is enabled at
 * the routine's end, and Close reports back to the caller.
 */
#include "scenes/info/Popup_Levelup.h"

#include <fmt/format.h>

#include "data/assets/CardAsset.h"
#include "data/master/DatabaseManager.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/render/Image.h"
#include "foundation/ui/GameCanvas.h"

void Popup_Levelup::Describe(engine::Fields<Popup_Levelup>& f) {
    f.Base<Popup>().Name("Popup_Levelup");
    f.Add("_statsUpgrade", &Popup_Levelup::_statsUpgrade);
    f.Add("_txtLevel", &Popup_Levelup::_txtLevel);
    f.Add("_txtRewards", &Popup_Levelup::_txtRewards);
    f.Add("_levelAnimator", &Popup_Levelup::_levelAnimator);
    f.Add("_statsAnimator", &Popup_Levelup::_statsAnimator);
    f.Add("_cardSummaryRef", &Popup_Levelup::_cardSummaryRef);
    f.Add("_rewardTransform", &Popup_Levelup::_rewardTransform);
    f.Add("_showStats", &Popup_Levelup::_showStats);
    f.Add("_level", &Popup_Levelup::_level);
}

Popup_Levelup* Popup_Levelup::Show(std::function<void()> callback, std::vector<RewardItemData> rewards, int level) {
    engine::Object* made = engine::Instantiate(kTemplate);
    auto* popup = made ? made->GetComponent<Popup_Levelup>() : nullptr;
    if (!popup) return nullptr;
    // Callback, rewards and level are stored before the pop-up is shown, because Present reads
    // them once OnStart has run.
    popup->_callBack = std::move(callback);
    popup->Rewards = std::move(rewards);
    popup->_level = level;
    // The qualified name is needed: this class's static Show hides the inherited one.
    popup->Popup::Show();
    if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default()) made->SetParent(canvas->GetObject(), false);
    return popup;
}

void Popup_Levelup::Close() {
    if (_callBack) _callBack();
    Popup::Close();
}

int Popup_Levelup::GetArmySize(int level) {
    const PlayerLevelData* data = DatabaseManager::Current().GetPlayerLevelData(level);
    return data ? data->ArmySize : 0;
}

std::string Popup_Levelup::QuantityText(const RewardItemData& reward) {
    // The match is case-sensitive, may fall anywhere in the id, and is tried in this order, so an
    // id holding both words reads as a card. An id with neither gets the bare number.
    if (reward.Id.find("Card") != std::string::npos) return fmt::format("x{}", reward.Qty);
    if (reward.Id.find("Resource") != std::string::npos) return fmt::format("+{}", reward.Qty);
    return fmt::format("{}", reward.Qty);
}

void Popup_Levelup::OnStart() {
    Popup::OnStart();
    StartRoutine(Present());
}

engine::Routine Popup_Levelup::Present() {
    if (_level < 0) {
        Player* player = Player::Default();
        // A profile at level 4 gives 5; a missing player or profile counts as 0 and gives 1. The
        // result is stored, so Level() reports it from here on.
        _level = (player && player->Profile() ? player->Profile()->Level() : 0) + 1;
    }
    if (engine::Text* level = _txtLevel.Get()) level->SetText(std::to_string(_level));
    const int before = GetArmySize(_level - 1);
    const int after = GetArmySize(_level);
    // Setup takes the old size and the growth, not the new size: 20 and 24 are passed as 20 and 4.
    // A level without data counts as size 0.
    if (StatsUpgrade* stats = _statsUpgrade.Get()) stats->Setup(before, after - before, "");
    // The waits add up: the badge appears at about 0.75 s, the stats at 1.65 s, the caption at
    // 2.85 s. Without _showStats the caption comes at 1.95 s.
    co_await engine::WaitSeconds(0.75);

    if (engine::Animator* badge = _levelAnimator.Get()) badge->GetObject()->SetActive(true);
    if (_showStats) {
        co_await engine::WaitSeconds(0.9);
        if (StatsUpgrade* stats = _statsUpgrade.Get()) stats->GetObject()->SetActive(true);
    }
    co_await engine::WaitSeconds(1.2);

    if (engine::Text* caption = _txtRewards.Get()) caption->GetObject()->SetActive(true);
    for (const RewardItemData& reward : Rewards) {
        CardAsset* asset = CardAsset::Load(reward.Id);
        // A reward without an asset or a template is skipped, so _cards can be shorter than
        // Rewards and their indices need not match.
        if (!asset || !_cardSummaryRef) continue;
        engine::Object* card = engine::Instantiate(_cardSummaryRef, _rewardTransform.Get());
        if (!card) continue;
        // The reward card is a card summary: its picture, its mask and its number.
        for (const char* part : {"imgCard", "imgMask"})
            if (engine::Object* o = card->Find(part))
                if (auto* image = o->GetComponent<engine::Image>()) image->SetSprite(asset->CardIcon());
        if (engine::Object* o = card->Find("txtNumber"))
            if (auto* number = o->GetComponent<engine::Text>()) number->SetText(QuantityText(reward));
        _cards.emplace_back(card);
    }
    // All cards exist before the first one is animated. Each is looked up again through its
    // reference, since it may have been destroyed during an earlier wait.
    for (const auto& ref : _cards) {
        engine::Object* card = ref.Get();
        if (!card) continue;
        if (auto* animator = card->GetComponent<engine::Animator>()) animator->SetTrigger("Show");
        co_await engine::WaitSeconds(0.4);
    }
    co_await engine::WaitSeconds(1);
    // With three cards this comes about 2.2 s after the first trigger: 3 x 0.4 plus 1.
    if (engine::Button* close = butClose.Get()) close->SetInteractable(true);
}
