/*
 * Shows the outcome of a battle and takes the player out of the scene. SetBattleResult stores the
 * result first, since the reward list and the buttons read it from there, then fills the texts and
 * starts the ShowEffect routine that reveals the screen in timed steps. The score screen builds on
 * that path with its own texts and effect, while the damage screen replaces it and shares only the
 * reward list and the buttons. RemainForceDisplay is separate: it follows an animated bar and
 * stops it at a target value.
 */
#include "modes/battle/BattleResultLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "data/records/RewardItemData.h"
#include "economy/cards/CardDisplay.h"
#include "economy/chests/ChestAnimation.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/json/JsonReader.h"
#include "foundation/utility/Formatter.h"
#include "modes/battle/BattleController.h"
#include "scenes/widgets/RewardItemUI.h"

namespace {
void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    // Switches the whole object that carries the part, not just the part; an empty reference is
    // ignored.
    if (T* p = part.Get()) p->GetObject()->SetActive(active);
}
// An object reference is switched directly. As a non-template this overload wins over the one
// above for such references.
void SetActive(const engine::Ref<engine::Object>& object, bool active) { SetActive(object.Get(), active); }

// Null when the current controller is missing or belongs to another kind of scene; the buttons
// then only close the screen.
BattleController* CurrentBattleController() { return dynamic_cast<BattleController*>(BaseController::Controller()); }
}  // namespace

void BattleResultLayer::Describe(engine::Fields<BattleResultLayer>& f) {
    f.Base<Popup>().Name("BattleResultLayer");
    f.Add("_itemContent", &BattleResultLayer::_itemContent);
    f.Add("_txtClaimed", &BattleResultLayer::_txtClaimed);
    f.Add("_btnRetry", &BattleResultLayer::_btnRetry);
    f.Add("_btnVideo", &BattleResultLayer::_btnVideo);
    f.Add("_btnReturn", &BattleResultLayer::_btnReturn);
    f.Add("_cupAnimator", &BattleResultLayer::_cupAnimator);
    f.Add("_infogroupAnimator", &BattleResultLayer::_infogroupAnimator);
    f.Add("_victoryTimeline", &BattleResultLayer::_victoryTimeline);
    f.Add("_defeatTimeline", &BattleResultLayer::_defeatTimeline);
    f.Add("_fireWork", &BattleResultLayer::_fireWork);
    f.Add("_rewardItemRef", &BattleResultLayer::_rewardItemRef);
    f.Add("_rewardChestRef", &BattleResultLayer::_rewardChestRef);
    f.Add("_spriteGold", &BattleResultLayer::_spriteGold);
    f.Add("_spriteExp", &BattleResultLayer::_spriteExp);
    f.Add("_txtPercentage", &BattleResultLayer::_txtPercentage);
    f.Add("_txtResult", &BattleResultLayer::_txtResult);
    f.Add("_animTimeline", &BattleResultLayer::_animTimeline);
    f.Action("OnReturnClick", &BattleResultLayer::OnReturnClick);
    f.Action("OnRetryClick", &BattleResultLayer::OnRetryClick);
}

void BattleResultLayer::OnStart() { Popup::OnStart(); }

int BattleResultLayer::RemainingPercent(float casualtiesRateAtk) {
    // Rounds down: a casualty rate of 0.375 leaves 62.5, shown as 62.
    return int(std::floor((1.f - casualtiesRateAtk) * 100.f));
}

bool BattleResultLayer::CheckArmyDataIsHero(const std::string& charId) {
    // Matches "General" anywhere in the id, with the case as written.
    return charId.find("General") != std::string::npos;
}

void BattleResultLayer::SetBattleResult(const BattleResultData& data) {
    // Must come first: AddRewardItem checks the stored result, and the buttons later read the
    // battle type from it.
    _resultData = data;
    const bool lost = data._result == ResultStatus::Lose;
    const bool retry = (data._battleType == BattleType::Campaign || data._battleType == BattleType::Training) && lost;
    if (_txtPercentage) _txtPercentage->SetText(fmt::format("{}%", RemainingPercent(data._casualtiesRateAtk)));
    SetActive(_btnRetry, retry);
    AddRewardItem(_itemContent.Get(), data._rewardItems);
    StartRoutine(ShowEffect(data._result == ResultStatus::Win, data._score));
    if (lost) {
        // Runs after the texts are filled, so on a loss the percentage set above is hidden again.
        SetActive(_cupAnimator, false);
        SetActive(_txtResult, false);
        SetActive(_txtPercentage, false);
    }
}

void BattleResultLayer::AddRewardItem(engine::Transform* anchor, const std::vector<RewardItemData>& items) {
    // With no rewards, a win shows the claimed text; any other result leaves that text as it was.
    if (items.empty()) {
        if (_resultData._result == ResultStatus::Win) SetActive(_txtClaimed, true);
        return;
    }
    SetActive(_txtClaimed, false);
    engine::Object* parent = anchor ? anchor->GetObject() : nullptr;
    for (const RewardItemData& item : items) {
        const std::string& id = item.Id;
        // Chest is tested first, so an id that also contains "Card" still becomes a chest. Ids
        // that match none of these words add no entry.
        if (id.find("Chest") != std::string::npos) {
            // A chest shows as its line; opening it belongs to the chest screens.
            engine::Object* entry = engine::Instantiate(_rewardChestRef, parent);
            if (!entry) continue;
            entry->SetActive(true);
            if (auto* chest = entry->GetComponentInChildren<ChestController>(true)) chest->LoadChest(id);
        } else if (id.find("Resource") != std::string::npos || id.find("Card") != std::string::npos ||
                   id.find("Glory") != std::string::npos) {
            engine::Object* entry = engine::Instantiate(_rewardItemRef, parent);
            if (!entry) continue;
            entry->SetActive(true);
            if (auto* ui = entry->GetComponent<RewardItemUI>()) ui->Setup(item);
            DressReward(entry, item);
        }
    }
}

void BattleResultLayer::DressReward(engine::Object* entry, const RewardItemData& item) const {
    engine::Object* icon = entry->Find("Icon");
    engine::Object* card = entry->Find("Card");
    // True only when the id begins with "Card.". The caller accepts "Card" anywhere in the id, so
    // some entries get here without being cards and use the icon.
    const bool isCard = item.Id.rfind("Card.", 0) == 0;
    CardDisplay* display = card ? card->GetComponent<CardDisplay>() : nullptr;
    // Needs both a card id and a CardDisplay on the entry; lacking either, the card is hidden and
    // the icon is used.
    if (isCard && display) {
        display->Setup(item.Id);
        card->SetActive(true);
        if (icon) icon->SetActive(false);
        return;
    }
    if (card) card->SetActive(false);
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Only gold and experience get a sprite here; for other ids, or when the sprite is not set,
    // the icon keeps the one it has.
    if (item.Id == "Resource.Gold" && _spriteGold)
        image->SetSprite(_spriteGold.Get());
    else if (item.Id == "Resource.Exp" && _spriteExp)
        image->SetSprite(_spriteExp.Get());
}

engine::Routine BattleResultLayer::ShowEffect(bool isWin, int crown) {
    SetActive(isWin ? _victoryTimeline : _defeatTimeline, true);
    // The crown count picks the long sequence: the info group appears after 0.4 + 1 + 0.5 = 1.9
    // seconds, against 0.5 seconds without crowns.
    if (crown > 0) {
        SetActive(_victoryTimeline, true);
        SetActive(_fireWork, true);
        co_await engine::WaitSeconds(0.4);
        if (_fireWork) _fireWork->Play();
        co_await engine::WaitSeconds(1);
        if (_cupAnimator) _cupAnimator->SetInteger("Star", crown);
        co_await engine::WaitSeconds(0.5);
    } else {
        SetActive(_defeatTimeline, true);
        co_await engine::WaitSeconds(0.5);
    }
    if (_infogroupAnimator) _infogroupAnimator->SetTrigger("Show");
    // Set as the last step, so it stays unset while the sequence is still waiting.
    _effectDone = true;
}

void BattleResultLayer::OnReturnClick() {
    // The type is copied before Close, so nothing is read from this layer once it has been closed.
    BattleType type = _resultData._battleType;
    Close();
    if (BattleController* controller = CurrentBattleController()) controller->ExitBattle(type);
}

void BattleResultLayer::OnRetryClick() {
    BattleType type = _resultData._battleType;
    Close();
    if (BattleController* controller = CurrentBattleController()) controller->ExitAndReplayBattle(type);
}

// ---- Score screen ----

void BattleEventResultLayer::Describe(engine::Fields<BattleEventResultLayer>& f) {
    f.Base<BattleResultLayer>().Name("BattleEventResultLayer");
    f.Add("_txtWinScore", &BattleEventResultLayer::_txtWinScore);
    f.Add("_txtTimeScore", &BattleEventResultLayer::_txtTimeScore);
    f.Add("_txtCasualtiesScore", &BattleEventResultLayer::_txtCasualtiesScore);
    f.Add("_txtTotalScore", &BattleEventResultLayer::_txtTotalScore);
    f.Add("_txtTurnCount", &BattleEventResultLayer::_txtTurnCount);
    f.Add("_scoreNode", &BattleEventResultLayer::_scoreNode);
}

void BattleEventResultLayer::SetBattleResult(const BattleResultData& data) {
    BattleResultLayer::SetBattleResult(data);
    // Without a positive score the score block is hidden and its texts are left alone; the rest of
    // the screen is already filled by the base.
    if (data._score <= 0) {
        SetActive(_scoreNode, false);
        return;
    }
    auto set = [](const engine::Ref<engine::Text>& text, int value) {
        if (text) text->SetText(std::to_string(value));
    };
    set(_txtTotalScore, data._score);
    set(_txtTurnCount, data._battleTurn);
    // The parts stay 0 when there is no result data. The total written last is their sum and
    // replaces the one set above: 500, 300 and 120 show 920.
    int win = 0, time = 0, casualties = 0;
    if (data._jResultData) {
        win = data._jResultData->GetInt("WinScore");
        time = data._jResultData->GetInt("TimeScore");
        casualties = data._jResultData->GetInt("CasualtiesScore");
    }
    set(_txtWinScore, win);
    set(_txtTimeScore, time);
    set(_txtCasualtiesScore, casualties);
    set(_txtTotalScore, win + time + casualties);
}

engine::Routine BattleEventResultLayer::ShowEffect(bool isWin, int /*crown*/) {
    SetActive(isWin ? _victoryTimeline : _defeatTimeline, true);
    // Unlike the base, the win alone picks the long sequence. The crown count is ignored and the
    // cup is not touched, but the waits add up to the same 1.9 seconds.
    if (isWin) {
        SetActive(_victoryTimeline, true);
        SetActive(_fireWork, true);
        co_await engine::WaitSeconds(0.4);
        if (_fireWork) _fireWork->Play();
        co_await engine::WaitSeconds(1);
        co_await engine::WaitSeconds(0.5);
    } else {
        SetActive(_defeatTimeline, true);
        co_await engine::WaitSeconds(0.5);
    }
    if (_infogroupAnimator) _infogroupAnimator->SetTrigger("Show");
    _effectDone = true;
}

// ---- Damage screen ----

void ClanBossResultLayer::Describe(engine::Fields<ClanBossResultLayer>& f) {
    f.Base<BattleResultLayer>().Name("ClanBossResultLayer");
    f.Add("_txtDamDeal", &ClanBossResultLayer::_txtDamDeal);
}

void ClanBossResultLayer::SetBattleResult(const BattleResultData& data) {
    // The base version is not called, so no effect routine starts and the percentage and retry
    // button are left alone. The result must therefore be stored here, for the reward list and the
    // return button.
    _resultData = data;
    if (_txtDamDeal) _txtDamDeal->SetText(Qirv::Utility::Formatter::NumberToString(data._bossScore, " "));
    AddRewardItem(_itemContent.Get(), data._rewardItems);
}

// ---- Remaining force bar ----

void RemainForceDisplay::Describe(engine::Fields<RemainForceDisplay>& f) {
    f.Base<engine::Component>().Name("RemainForceDisplay");
    f.Add("_starAnimator", &RemainForceDisplay::_starAnimator);
    f.Add("_barAnimator", &RemainForceDisplay::_barAnimator);
    f.Add("_targetValue", &RemainForceDisplay::_targetValue);
    f.Add("_barLength", &RemainForceDisplay::_barLength);
    f.Add("_txtProgress", &RemainForceDisplay::_txtProgress);
    f.Add("_imgBar", &RemainForceDisplay::_imgBar);
}

void RemainForceDisplay::Start() { StartRoutine(GrowLater()); }

engine::Routine RemainForceDisplay::GrowLater() {
    // The bar starts growing 0.1 seconds after Start, when the animator is given the target as its
    // "Percentage".
    co_await engine::WaitSeconds(0.1);
    if (_barAnimator) _barAnimator->SetFloat("Percentage", _targetValue);
}

void RemainForceDisplay::Update() {
    // A zero length would make the division below meaningless, so the display then stays idle.
    if (!_imgBar || _barLength == 0) return;
    // The progress is read back from the bar's current width, so the text follows the animation:
    // 125 of a length of 200 is 0.625, shown as 62%.
    float ratio = _imgBar->SizeDelta().x / _barLength;
    if (_txtProgress) _txtProgress->SetText(fmt::format("{}%", int(std::floor(ratio * 100))));
    // Fires once, on the first frame the bar is past the target; _stopped keeps later frames from
    // repeating it. Zero speed freezes the bar there.
    if (ratio > _targetValue && !_stopped) {
        _stopped = true;
        if (_barAnimator) _barAnimator->speed = 0;
        // The stars come from the target, not from the measured width: 0.75 and up gives 3, 0.6
        // gives 2, 0.4 gives 1.
        if (_starAnimator) _starAnimator->SetInteger("Star", _targetValue >= 0.75f ? 3 : _targetValue >= 0.5f ? 2 : 1);
    }
}
