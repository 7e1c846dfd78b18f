/*
 * Opens one question pop-up from a template, fills in its texts, and brings the player's answer
 * back through a callback. The opening operations end in Show or ShowUsingResource, which set the
 * phrases, colour and callback before the pop-up goes on show. The button runs Confirm and other
 * ways of closing run Close; both take the pop-up down and then meet in Answer, where _answered
 * lets a single result through. ConfirmCurrencyPrompts sends the affordability checks' questions
 * along the same path and turns the result into a bool.
 */
#include "scenes/Popup_Confirm.h"

#include "data/economy/CurrencyConverter.h"
#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/ui/Toast.h"
#include "navigation/DpadItem.h"
#include "navigation/RequestFocus.h"

using Qirv::Localization::LocalBehaviour;

// resultCallBack and _answered are left out, as they belong to one showing and not to the
// template. Confirm is also described as an action beside the listener OnStart adds; should both
// run for one click, the _answered check drops the second.
void Popup_Confirm::Describe(engine::Fields<Popup_Confirm>& f) {
    f.Base<Popup>();
    f.Add("txtTitleMain", &Popup_Confirm::txtTitleMain);
    f.Add("txtContent", &Popup_Confirm::txtContent);
    f.Add("txtbutton", &Popup_Confirm::txtbutton);
    f.Add("btnConfirm", &Popup_Confirm::btnConfirm);
    f.Add("btnExit", &Popup_Confirm::btnExit);
    f.Action("Confirm", &Popup_Confirm::Confirm);
}

void Popup_Confirm::OnAwake() {
    Popup::OnAwake();
    // Set after the base has woken, so this value stands whatever the base chose.
    _hudDisplayFlag = MainHudDisplayFlag::None;
}

void Popup_Confirm::OnStart() {
    Popup::OnStart();
    if (btnConfirm) btnConfirm->onClick.AddListener(this, [this] { Confirm(); });
}

LocalBehaviour* Popup_Confirm::ButtonLabel() const {
    // txtbutton is the object, not the text: its LocalBehaviour takes the phrase and its Text the
    // colour, and either may be absent.
    return txtbutton ? txtbutton->GetComponent<LocalBehaviour>() : nullptr;
}

engine::Color Popup_Confirm::ButtonColor() const {
    engine::Text* text = txtbutton ? txtbutton->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetColor() : engine::Color{};
}

void Popup_Confirm::SetButtonColor(engine::Color color) {
    if (engine::Text* text = txtbutton ? txtbutton->GetComponent<engine::Text>() : nullptr) text->SetColor(color);
}

void Popup_Confirm::Answer(PopupResult result) {
    if (_answered) return;
    _answered = true;
    // Moved into a local first, so the callback stays alive while it runs even if it destroys this
    // pop-up. An empty callback is skipped, and the question still counts as answered.
    if (PopupCallback callback = std::move(resultCallBack)) callback(result);
}

void Popup_Confirm::Confirm() {
    if (_answered) return;
    // The base's Close is named outright: the override would answer CANCEL first, and Answer would
    // then drop the CONFIRM.
    Popup::Close();
    Answer(PopupResult::CONFIRM);
}

void Popup_Confirm::Close() {
    Popup::Close();
    Answer(PopupResult::CANCEL);
}

Popup_Confirm* Popup_Confirm::Create() {
    engine::Object* object = engine::Instantiate(kTemplate);
    if (!object) return nullptr;
    auto* popup = object->GetComponent<Popup_Confirm>();
    if (!popup) {
        engine::log::Error("popup", "'{}' has no confirm pop-up on it", kTemplate);
        // popup is null here, so the caller gets null and the useless object does not stay in the
        // scene.
        engine::Object::Destroy(object);
    }
    return popup;
}

namespace {
// Takes a phrase key, not the words shown. A missing text is passed over, so a template without a
// title still opens.
void SetPhrase(LocalBehaviour* text, const std::string& key) {
    if (text) text->SetPhraseName(key);
}
void SetParams(LocalBehaviour* text, std::vector<std::string> params) {
    if (text) text->SetParams(params);
}
}  // namespace

// The price mode follows from amount alone. With amount 3 and diamond 30 the content gets 3, the
// button gets 30, and btnText gives way to kCostButton. With amount 0 and diamond 50, a player
// holding 20 sees the shop label, while one holding 50 keeps btnText. If no pop-up can be made, cb
// is never called.
Popup_Confirm* Popup_Confirm::Show(const std::string& title, const std::string& content, const std::string& btnText,
                                   engine::Color butColor, PopupCallback cb, int amount, int diamond) {
    Popup_Confirm* popup = Create();
    if (!popup) return nullptr;
    SetPhrase(popup->Content(), content);
    SetPhrase(popup->Title(), title);
    SetPhrase(popup->ButtonLabel(), btnText);
    if (amount >= 1) {
        SetPhrase(popup->ButtonLabel(), kCostButton);
        SetParams(popup->Content(), {std::to_string(amount)});
        SetParams(popup->ButtonLabel(), {std::to_string(diamond)});
    } else {
        Player* player = Player::Default();
        // Only the label changes: the button still answers CONFIRM, and going to the shop is left
        // to the caller. Without a player or profile there is no balance to compare, so btnText
        // stays.
        if (player && player->Profile() && player->Diamond() < diamond) SetPhrase(popup->ButtonLabel(), kGoShopButton);
    }
    popup->SetButtonColor(butColor);
    popup->resultCallBack = std::move(cb);
    popup->Show();
    return popup;
}

Popup_Confirm* Popup_Confirm::ShowRisky(const std::string& title, const std::string& content,
                                        const std::string& btnText, engine::Color butColor, PopupCallback cb) {
    Popup_Confirm* popup = Show(title, content, btnText, butColor, std::move(cb));
    if (popup) popup->StartOnClose();
    return popup;
}

void Popup_Confirm::StartOnClose() {
    // The layer gathers its items' focus requests as they start, a frame
    // after the pop-up is made, so the claim moves before then.
    engine::Button* close = CloseButton();
    // Checked before either claim is touched, so without a usable close control the button keeps
    // its claim as it was.
    if (!close || !close->GetComponent<DpadInput::DpadItem>()) {
        engine::log::Warn("popup", "'{}' has no close control to start on", kTemplate);
        return;
    }
    // The lower number goes first: the close control stands at 0 and the button moves back to 1. A
    // claim added below keeps its default priority, so that default has to rank ahead of 1 too.
    if (engine::Button* button = btnConfirm.Get())
        if (auto* claim = button->GetComponent<DpadInput::RequestFocus>()) claim->SetPriority(1);
    if (auto* claim = close->GetComponent<DpadInput::RequestFocus>())
        claim->SetPriority(0);
    else
        close->GetObject()->AddComponent<DpadInput::RequestFocus>();
}

Popup_Confirm* Popup_Confirm::ShowUsingResource(const std::string& title, const std::string& content,
                                                const std::vector<std::string>* contentParams,
                                                const std::string& buttonText,
                                                const std::vector<std::string>* buttonParams, engine::Color butColor,
                                                PopupCallback cb) {
    Popup_Confirm* popup = Create();
    if (!popup) return nullptr;
    SetPhrase(popup->Title(), title);
    SetPhrase(popup->Content(), content);
    SetPhrase(popup->ButtonLabel(), buttonText);
    // The lists are read only during this call, so a caller may point at a local one, as
    // ShowUsingAnchor does. A null or empty list leaves the text's parameters untouched.
    if (contentParams && !contentParams->empty()) SetParams(popup->Content(), *contentParams);
    if (buttonParams && !buttonParams->empty()) SetParams(popup->ButtonLabel(), *buttonParams);
    popup->SetButtonColor(butColor);
    popup->resultCallBack = std::move(cb);
    popup->Show();
    return popup;
}

// The price grows in step with the amount: 3 units at a DiamondCost of 10 give 30.
int Popup_Confirm::RefillPrice(const std::string& id, int amount) {
    auto counter = Player::GetData<TimeCurrency>(id);
    return counter ? amount * counter->DiamondCost() : 0;
}

Popup_Confirm* Popup_Confirm::ShowWithMissingKey(int amount, PopupCallback cb) {
    return Show("title.warning.not_enough_key", "title.warning.diamond_for_key", kCostButton, kWhite, std::move(cb),
                amount, RefillPrice("TimeCurrency.Key", amount));
}

Popup_Confirm* Popup_Confirm::ShowWithMissingBossAttack(int amount, PopupCallback cb) {
    return Show("title.warning.not_enough_boss_attack", "title.warning.diamond_for_boss_attack", kCostButton, kWhite,
                std::move(cb), amount, RefillPrice("TimeCurrency.BossAttack", amount));
}

// The wait goes only into the price. Show gets a fixed amount of 1, which puts it in price mode,
// so the content's parameter is 1 and not the time.
Popup_Confirm* Popup_Confirm::SHowWithMissingTime(double amount, PopupCallback cb) {
    return Show("title.warning.not_enough_time", "title.warning.diamond_for_time", kCostButton, kWhite, std::move(cb),
                1, CurrencyConverter::TimeToDiamond(amount));
}

Popup_Confirm* Popup_Confirm::ShowWithMissingFame(int amount, PopupCallback cb) {
    return Show("title.warning.not_enough_fame", "title.warning.diamond_for_fame", kCostButton, kWhite, std::move(cb),
                amount, CurrencyConverter::DarkSoulToDiamond(amount));
}

Popup_Confirm* Popup_Confirm::ShowWithMissingGoldIngot(int amount, PopupCallback cb) {
    return Show("title.warning.not_enough_gold_ingot", "title.warning.diamond_for_gold_ingot", kCostButton, kWhite,
                std::move(cb), amount, CurrencyConverter::GoldIngotToDiamond(amount));
}

Popup_Confirm* Popup_Confirm::ShowWithMissingDarkSoul(int amount, PopupCallback cb) {
    return Show("title.warning.not_enough_dark_soul", "title.warning.diamond_for_dark_soul", kCostButton, kWhite,
                std::move(cb), amount, CurrencyConverter::DarkSoulToDiamond(amount));
}

Popup_Confirm* Popup_Confirm::ShowWithMissingGold(int amount, PopupCallback cb) {
    return Show("title.warning.not_enough_gold", "title.warning.diamond_for_gold", kCostButton, kWhite, std::move(cb),
                amount, CurrencyConverter::GoldToDiamond(amount));
}

Popup_Confirm* Popup_Confirm::ShowWithMissingAnchor(int amount, PopupCallback cb) {
    return Show("title.warning.not_enough_anchor", "title.warning.diamond_for_anchor", kCostButton, kWhite,
                std::move(cb), amount, RefillPrice("TimeCurrency.Anchor", amount));
}

// The cost is the whole price, set by the caller: 2 tickets with a cost of 40 show 40, not 80.
Popup_Confirm* Popup_Confirm::ShowWithMissingSweepTicket(int amount, int cost, PopupCallback cb) {
    return Show("title.warning.not_enough_sweep_ticket", "title.warning.diamond_for_sweep_ticket", kCostButton, kWhite,
                std::move(cb), amount, cost);
}

Popup_Confirm* Popup_Confirm::ShowWithMissingChallengeToken(int amount, int cost, PopupCallback cb) {
    return Show("title.warning.not_enough_challenge_token", "title.warning.diamond_for_challenge_token", kCostButton,
                kWhite, std::move(cb), amount, cost);
}

Popup_Confirm* Popup_Confirm::ShowWithGoShop(PopupCallback cb) {
    return Show("title.warning.not_enough_diamond", "title.warning.diamond", kGoShopButton, kWhite, std::move(cb), 0,
                0);
}

// The amount is itself the price, so it goes on the button and the content gets no parameters. No
// balance is read on this path.
Popup_Confirm* Popup_Confirm::ShowUsingAnchor(int amount, PopupCallback cb) {
    std::vector<std::string> price{std::to_string(amount)};
    return ShowUsingResource("title.warning.anchor", "title.warning.anchor_for_reset", nullptr,
                             "title.warning.button.using_anchor", &price, kWhite, std::move(cb));
}

Popup_Confirm* Popup_Confirm::ShowUsingTicket(int amount, PopupCallback cb) {
    std::vector<std::string> price{std::to_string(amount)};
    return ShowUsingResource("using diamond", "confirm use ticket", nullptr, kCostButton, &price, kWhite,
                             std::move(cb));
}

Popup_Confirm* Popup_Confirm::ShowUsingDiamond(int amount, PopupCallback cb) {
    std::vector<std::string> price{std::to_string(amount)};
    return ShowUsingResource("title.warning.not_enough_gold", "title.warning.diamond_for_gold", nullptr, kCostButton,
                             &price, kWhite, std::move(cb));
}

ConfirmCurrencyPrompts& ConfirmCurrencyPrompts::Shared() {
    static ConfirmCurrencyPrompts prompts;
    return prompts;
}

void ConfirmCurrencyPrompts::ShowMissing(Currency currency, int shortfall, int diamondPrice, Answer answer) {
    // Each prompt prices the shortfall itself, with the converter the
    // check used, so the price shown is the one the check will hold.
    (void)diamondPrice;
    PopupCallback cb = [answer = std::move(answer)](PopupResult result) {
        if (answer) answer(result == PopupResult::CONFIRM);
    };
    // One case runs, so cb is moved at most once. A new currency needs its own case: without one
    // nothing opens and no answer comes.
    switch (currency) {
        case Currency::Gold:
            Popup_Confirm::ShowWithMissingGold(shortfall, std::move(cb));
            break;
        case Currency::GoldIngot:
            Popup_Confirm::ShowWithMissingGoldIngot(shortfall, std::move(cb));
            break;
        case Currency::DarkSoul:
            Popup_Confirm::ShowWithMissingDarkSoul(shortfall, std::move(cb));
            break;
        case Currency::Fame:
            Popup_Confirm::ShowWithMissingFame(shortfall, std::move(cb));
            break;
    }
}

void ConfirmCurrencyPrompts::ShowWarningToast(const std::string& phraseKey) { Qirv::Toast::Toast::Warning(phraseKey); }
