/*
 * Runs the chest opening as a sequence of steps that Open moves forward. Show starts Begin, which
 * plays the fall and then polls until OpenChest has filled _rewards. From then on each reveal
 * takes the front reward, copies it to _summary and spawns its card; once _rewards is empty, Open
 * starts ShowSummary, and a call after that closes. The button is off while the chest animates or
 * the summary builds, and UnlockTouch or ShowSummary turns it on again.
 */
#include "economy/chests/Popup_OpenChest.h"

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "economy/chests/Card_OpenChest.h"
#include "economy/chests/ChestIds.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/sound/SoundManager.h"
#include "scenes/HudDisplay.h"

int Popup_OpenChest::CacheGold = 0;
int Popup_OpenChest::CacheDiamond = 0;
int Popup_OpenChest::CacheDarkSoul = 0;
int Popup_OpenChest::CacheFame = 0;
int Popup_OpenChest::CacheGoldIngot = 0;
int Popup_OpenChest::CacheHonor = 0;
engine::Ref<Popup_OpenChest> Popup_OpenChest::_default;

void Popup_OpenChest::Describe(engine::Fields<Popup_OpenChest>& f) {
    f.Base<Popup>().Name("Popup_OpenChest");
    f.Add("chestAnimation", &Popup_OpenChest::chestAnimation);
    f.Add("btnOpen", &Popup_OpenChest::btnOpen);
    f.Add("cardRef", &Popup_OpenChest::cardRef);
    f.Add("cardSummaryRef", &Popup_OpenChest::cardSummaryRef);
    f.Add("type", &Popup_OpenChest::type);
    f.Add("cartoonAnim", &Popup_OpenChest::cartoonAnim);
    f.Add("txtCardIndicator", &Popup_OpenChest::txtCardIndicator);
    f.Add("animCardIndicator", &Popup_OpenChest::animCardIndicator);
    f.Add("sfxChestOpen", &Popup_OpenChest::sfxChestOpen);
    f.Add("sfxChestFall", &Popup_OpenChest::sfxChestFall);
    f.Add("upperNode", &Popup_OpenChest::upperNode);
    f.Add("lowerNode", &Popup_OpenChest::lowerNode);
    f.Add("animator", &Popup_OpenChest::animator);
    f.Action("Open", &Popup_OpenChest::Open);
}

engine::Ref<engine::Template> Popup_OpenChest::LoadPrefab() {
    return engine::Resources::Load<engine::Template>(kTemplate);
}

Popup_OpenChest* Popup_OpenChest::Create(const engine::Template* tmpl) {
    engine::Ref<engine::Template> fallback;
    if (!tmpl) {
        fallback = LoadPrefab();
        tmpl = fallback.Get();
    }
    engine::Object* made = tmpl ? engine::Instantiate(tmpl) : nullptr;
    auto* popup = made ? made->GetComponentInChildren<Popup_OpenChest>(true) : nullptr;
    if (!popup) {
        engine::log::Error("chests", "the chest opening cannot be made");
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    return popup;
}

Popup_OpenChest* Popup_OpenChest::Default() { return _default.Get(); }
Card_OpenChest* Popup_OpenChest::CurrentCard() const { return _currentCard.Get(); }
void Popup_OpenChest::SetCurrentCard(Card_OpenChest* card) { _currentCard = engine::Ref<Card_OpenChest>(card); }

// Null while no chest graphic is bound, so callers test the result before use.
engine::SkeletonAnimation* Popup_OpenChest::skeletonAnim() const {
    return chestAnimation ? chestAnimation->ChestGUI() : nullptr;
}

void Popup_OpenChest::OnStart() {
    // The pop-up that started last is the one Default() returns.
    _default = engine::Ref<Popup_OpenChest>(this);
    Popup::OnStart();
}

void Popup_OpenChest::SetOpenInteractable(bool on) {
    if (btnOpen) btnOpen->SetInteractable(on);
}

void Popup_OpenChest::Show(const std::string& chestId, bool cacheResources) {
    Popup::Show();
    type = ChestType::Common;
    StartRoutine(Begin(chestId, cacheResources));
    // Turns the chest fully transparent, so it stays unseen through Begin's first wait.
    ResetChestAnim();
    SetOpenInteractable(false);
}

void Popup_OpenChest::OpenChest(std::vector<RewardItemData> rewards, std::function<void()> onClose) {
    // Filling the optional is what ends Begin's polling. An empty list also counts as handed in:
    // Open then goes straight to an empty summary.
    _rewards = std::move(rewards);
    _callBack = std::move(onClose);
}

void Popup_OpenChest::CacheResources() {
    Player* player = Player::Default();
    const ProfileData* profile = player ? player->Profile().get() : nullptr;
    // Without a player or profile the balances set here become 0 instead of keeping those of an
    // earlier opening.
    CacheGold = profile ? profile->Gold() : 0;
    CacheDiamond = profile ? profile->Diamond() : 0;
    CacheDarkSoul = profile ? profile->GetEventResource("EventResource.DarkSoul") : 0;
    CacheFame = profile ? profile->GetEventResource("EventResource.Fame") : 0;
    CacheGoldIngot = profile ? profile->GetEventResource("EventResource.GoldIngot") : 0;
}

engine::Routine Popup_OpenChest::Begin(std::string chestId, bool cacheResources) {
    if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(MainHudDisplayFlag::Hidden);
    if (cacheResources) CacheResources();
    if (chestAnimation) chestAnimation->LoadChest(chestId, 0);
    SetOpenInteractable(false);
    if (engine::SkeletonAnimation* graphic = skeletonAnim())
        graphic->complete.Add(this, [this](const engine::TrackEntry& entry) { SkeletonAnim_state_Complete(entry); });
    // Drops rewards left from an earlier run, so the loop below waits for a new OpenChest call.
    // Rewards handed in before Show would be lost here.
    _rewards.reset();
    co_await engine::WaitSeconds(0.7);

    // Empties the track RunAction plays on, so Appear does not start on top of whatever was there.
    if (engine::SkeletonAnimation* graphic = skeletonAnim()) graphic->ClearTrack(0);
    RunAction(ChestAction::Appear);
    co_await engine::FixedStep();

    // Undoes the transparency set by ResetChestAnim, one fixed step after Appear has begun, so the
    // chest comes into view already falling.
    if (chestAnimation) chestAnimation->SetColor(engine::Color{1, 1, 1, 1});
    co_await engine::WaitSeconds(0.5);

    while (!_rewards) co_await engine::FixedStep();
    // The first reward bursts out by itself; the button is still off at this point.
    Open();
}

void Popup_OpenChest::ResetChestAnim() {
    if (Card_OpenChest* card = _currentCard.Get()) engine::Object::Destroy(card->GetObject());
    _currentCard = {};
    SetOpenInteractable(false);
    _opened = false;
    if (chestAnimation) chestAnimation->SetColor(engine::Color{0, 0, 0, 0});
}

void Popup_OpenChest::RunAction(ChestAction action) {
    if (engine::SkeletonAnimation* graphic = skeletonAnim()) graphic->SetAnimation(0, AnimationName(action), false);
    // Every action other than Appear uses the opening sound, so Reopen sounds the same as Open.
    Qirv::Sound::SoundManager::SFX_Play(action == ChestAction::Appear ? sfxChestFall.Get() : sfxChestOpen.Get());
}

void Popup_OpenChest::SkeletonAnim_state_Complete(const engine::TrackEntry&) {
    // Appear completes too, but _opened is still false then, so the button wakes only after an
    // Open or Reopen animation.
    if (_opened) StartRoutine(UnlockTouch(0.2f));
}

engine::Routine Popup_OpenChest::UnlockTouch(float time) {
    co_await engine::WaitSeconds(time);
    SetOpenInteractable(true);
}

engine::Routine Popup_OpenChest::ShowFx() {
    co_await engine::WaitSeconds(0.02);
    if (cartoonAnim) cartoonAnim->Play();
}

void Popup_OpenChest::Open() {
    if (Card_OpenChest* card = _currentCard.Get()) {
        // A tap during the card's entry is spent on finishing it. No reward is taken, and the same
        // card stays until the next call.
        if (card->CanSkipAnim()) {
            card->SkipAnim();
            return;
        }
        // The settled card goes before either branch below, so it covers neither the next card nor
        // the summary.
        engine::Object::Destroy(card->GetObject());
        _currentCard = {};
    }

    if (!_rewards || _rewards->empty()) {
        if (summaryShowed) {
            Close();
        } else if (!ending) {
            // Stays set while ShowSummary runs, so a further call in that time neither starts a
            // second summary nor closes the pop-up.
            ending = true;
            if (txtCardIndicator) txtCardIndicator->GetObject()->SetActive(false);
            if (animCardIndicator) animCardIndicator->GetObject()->SetActive(false);
            StartRoutine(ShowSummary());
        }
        return;
    }

    // Copied out first, because the erase would leave a reference to the front element invalid. It
    // joins _summary before the card is made, so a reward whose card fails still appears at the
    // end.
    RewardItemData reward = _rewards->front();
    _rewards->erase(_rewards->begin());
    _summary.push_back(reward);

    engine::Object* made = cardRef ? engine::Instantiate(cardRef, GetObject()) : nullptr;
    auto* card = made ? made->GetComponentInChildren<Card_OpenChest>(true) : nullptr;
    if (card) {
        _currentCard = engine::Ref<Card_OpenChest>(card);
        card->SetupCard(reward);
    } else {
        engine::log::Error("chests", "the revealed card cannot be made");
        if (made) engine::Object::Destroy(made);
    }

    // Later reveals come from a live button and must switch it off again. The first one comes from
    // Begin with the button already off. Setting _opened there is what lets the completion handler
    // wake it.
    if (_opened) {
        RunAction(ChestAction::Reopen);
        SetOpenInteractable(false);
        if (animCardIndicator) animCardIndicator->SetTrigger("Bounce");
    } else {
        RunAction(ChestAction::Open);
        _opened = true;
        if (animCardIndicator) animCardIndicator->SetTrigger("Show");
    }
    // Counts what is left after this card: with three rewards the first card shows 2 and the last
    // shows 0.
    if (txtCardIndicator) txtCardIndicator->SetText(std::to_string(_rewards->size()));
    StartRoutine(ShowFx());
}

engine::Routine Popup_OpenChest::ShowSummary() {
    SetOpenInteractable(false);
    if (animator) animator->SetTrigger("Summary");
    co_await engine::WaitSeconds(0.15);

    const size_t n = _summary.size();
    std::vector<engine::Ref<engine::Animator>> shows;
    for (size_t i = 0; i < n; ++i) {
        const RewardItemData& reward = _summary[i];
        // Up to four rewards share the upper row; beyond that the first half, rounded up, stays
        // there. With 5 the limit is 2.5, so indexes 0 to 2 go up and 3 and 4 go down.
        engine::Transform* row = (n > 4 && double(i) >= double(n) * 0.5) ? lowerNode.Get() : upperNode.Get();
        // A missing row or template ends the layout only. The code below still runs and wakes the
        // button, so the player can leave.
        if (!row || !cardSummaryRef) break;
        engine::Object* made = engine::Instantiate(cardSummaryRef, row->GetObject());
        auto* summary = made ? made->GetComponentInChildren<Card_Summary>(true) : nullptr;
        if (!summary) continue;
        CardAsset* asset = ChestIds::FindCard(reward.Id);
        engine::Sprite* icon = asset ? asset->CardIcon() : nullptr;
        if (summary->imgCard) summary->imgCard->SetSprite(icon);
        if (summary->imgMask) summary->imgMask->SetSprite(icon);
        // Ids containing "Resource" read as an amount gained: 50 of "EventResource.Fame" shows
        // "+50", while 3 of "Card.Swordsman" shows "x3".
        if (summary->txtNumber)
            summary->txtNumber->SetText((reward.Id.find("Resource") != std::string::npos ? "+" : "x") +
                                        std::to_string(reward.Qty));
        if (auto* anim = made->GetComponent<engine::Animator>()) shows.emplace_back(anim);
    }
    for (auto& anim : shows) {
        // Tested again at each turn, since an entry may be destroyed during the waits between
        // them.
        if (anim) anim->SetTrigger("Show");
        co_await engine::WaitSeconds(0.1);
    }
    co_await engine::WaitSeconds(0.2);
    // From here on Open treats a tap as the request to close.
    summaryShowed = true;
    SetOpenInteractable(true);
}

void Popup_OpenChest::Close() {
    // Moved out and cleared before the call, so a callback that closes the pop-up again does not
    // run twice. It runs ahead of Popup::Close, while the pop-up is still open.
    auto callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) callBack();
    Popup::Close();
}
