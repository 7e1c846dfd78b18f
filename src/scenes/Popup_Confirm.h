#pragma once
// Popup_Confirm: the game's one general question: a title, a content text,
// one confirm button with its label and colour, and an answer to the
// caller: CONFIRM from the button, CANCEL from closing it any other way.
// The static operations open it for the recurring cases, above all the
// offer to pay diamonds for what the player lacks: the content names the
// amount missing and the button shows the price. The pop-up is off the
// stack before the answer comes, so the caller may open another at once.
// It answers once. It never changes the HUD. It opens with the focus on
// its button, except a question whose yes ends or loses something (leaving
// the game, say), which opens on the close control, so a stray Enter says no.

#include <optional>
#include <string>
#include <vector>

#include "data/economy/CurrencyPrompts.h"
#include "engine/core/TypeInfo.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"
#include "scenes/PopupResult.h"

class Popup_Confirm : public Popup {
public:
    static void Describe(engine::Fields<Popup_Confirm>& f);

    static constexpr const char* kTemplate = "Popup/Popup_Confirm";
    static constexpr const char* kCostButton = "title.warning.button.cost";
    static constexpr const char* kGoShopButton = "title.warning.button.go_to_shop";
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    using Popup::Show;
    /// With `amount` 1 or more the button shows the diamond price; with
    /// less, it sends the player to the shop when `diamond` is more than
    /// the player holds. Null when the template is missing.
    static Popup_Confirm* Show(const std::string& title, const std::string& content, const std::string& btnText,
                               engine::Color butColor, PopupCallback cb, int amount = 0, int diamond = 0);
    /// As Show, for a question whose yes ends or loses something: the focus
    /// starts on the close control rather than on the button.
    static Popup_Confirm* ShowRisky(const std::string& title, const std::string& content, const std::string& btnText,
                                    engine::Color butColor, PopupCallback cb);
    /// Free parameters for the content and the button (null or empty: none).
    static Popup_Confirm* ShowUsingResource(const std::string& title, const std::string& content,
                                            const std::vector<std::string>* contentParams,
                                            const std::string& buttonText, const std::vector<std::string>* buttonParams,
                                            engine::Color butColor, PopupCallback cb);

    static Popup_Confirm* ShowWithMissingKey(int amount, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingBossAttack(int amount, PopupCallback cb);
    /// `amount`: the time still to wait, in milliseconds.
    static Popup_Confirm* SHowWithMissingTime(double amount, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingFame(int amount, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingGoldIngot(int amount, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingDarkSoul(int amount, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingGold(int amount, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingAnchor(int amount, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingSweepTicket(int amount, int cost, PopupCallback cb);
    static Popup_Confirm* ShowWithMissingChallengeToken(int amount, int cost, PopupCallback cb);
    static Popup_Confirm* ShowWithGoShop(PopupCallback cb);
    static Popup_Confirm* ShowUsingAnchor(int amount, PopupCallback cb);
    static Popup_Confirm* ShowUsingTicket(int amount, PopupCallback cb);
    static Popup_Confirm* ShowUsingDiamond(int amount, PopupCallback cb);

    /// The diamond price of `amount` units of the player's refilling counter
    /// `id` (0 when the player has no such counter).
    static int RefillPrice(const std::string& id, int amount);

    void Confirm();
    void Close() override;

    Qirv::Localization::LocalBehaviour* Title() const { return txtTitleMain.Get(); }
    Qirv::Localization::LocalBehaviour* Content() const { return txtContent.Get(); }
    Qirv::Localization::LocalBehaviour* ButtonLabel() const;
    engine::Color ButtonColor() const;
    engine::Button* ConfirmButton() const { return btnConfirm.Get(); }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    static Popup_Confirm* Create();
    void SetButtonColor(engine::Color color);
    void StartOnClose();
    void Answer(PopupResult result);

    engine::Ref<Qirv::Localization::LocalBehaviour> txtTitleMain;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtContent;
    engine::Ref<engine::Object> txtbutton;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnExit;
    PopupCallback resultCallBack;
    bool _answered = false;
};

/// The affordability checks' questions, put as confirm pop-ups: the
/// shortfall of a currency with its diamond price, and the warning toast.
/// The pay button answers true; closing the prompt any other way, false.
class ConfirmCurrencyPrompts : public CurrencyPrompts {
public:
    void ShowMissing(Currency currency, int shortfall, int diamondPrice, Answer answer) override;
    void ShowWarningToast(const std::string& phraseKey) override;

    /// The one the game installs.
    static ConfirmCurrencyPrompts& Shared();
};
