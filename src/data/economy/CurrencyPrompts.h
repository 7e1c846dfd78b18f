#pragma once
// The questions the affordability checks put to the player, answered by
// the screens: "pay the shortfall with diamonds?" and the warning toast.
// The pop-up layer installs its implementation at start-up; until then a
// shortfall is simply not covered (no prompt opens, no answer comes).

#include <functional>
#include <string>

class CurrencyPrompts {
public:
    enum class Currency { Gold, GoldIngot, DarkSoul, Fame };
    /// Receives true for the prompt's pay button, false when it was closed.
    using Answer = std::function<void(bool confirmed)>;

    virtual ~CurrencyPrompts() = default;
    /// Shows the missing amount of that currency and its diamond price.
    virtual void ShowMissing(Currency currency, int shortfall, int diamondPrice, Answer answer) = 0;
    /// A warning toast of a phrase key.
    virtual void ShowWarningToast(const std::string& phraseKey) = 0;

    static CurrencyPrompts* Installed();
    static void Install(CurrencyPrompts* prompts);
};
