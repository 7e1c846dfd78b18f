/*
 * Declares a panel that keeps a troop id and a quantity for each row and announces changes through
 * an event, leaving the budget of units to its owner.
 */
#pragma once
// PrepareArmyUI: a panel of three troop rows (infantry, skirmisher,
// cavalry), each with its icon, its amount and minus and plus buttons that
// move the amount in steps of four. It reports each change; no screen of
// the game shows it.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

class PrepareArmyUI : public engine::Component {
public:
    static void Describe(engine::Fields<PrepareArmyUI>& f);

    // The step of one click. Minus takes less when fewer remain, so a quantity never goes below
    // zero through a click.
    static constexpr int AMOUNT_CHANGE = 4;
    using QuantityChanged = std::function<void(const std::string& charId, int oldQuantity, int newQuantity)>;

    void SetInfantry(const std::string& charId, engine::Ref<engine::Sprite> sprite);
    void SetSkirmisher(const std::string& charId, engine::Ref<engine::Sprite> sprite);
    void SetCavalry(const std::string& charId, engine::Ref<engine::Sprite> sprite);
    int UnitLeft() const { return _unitLeft; }
    // Only stores the number; a plus button follows it at its row's next Refresh, which comes
    // after a click.
    void SetUnitLeft(int value) { _unitLeft = value; }
    void SetQuantityChangeListener(QuantityChanged listener);
    // Passes the values on to the listeners and changes no quantity itself.
    void NotifyChange(const std::string& charId, int oldQuantity, int newQuantity);

    void OnMinus_Inf_Click();
    void OnPlus_Inf_Click();
    void OnMinus_Skr_Click();
    void OnPlus_Skr_Click();
    void OnMinus_Cav_Click();
    void OnPlus_Cav_Click();

    int QuantityInf() const { return _quantityInf; }
    int QuantitySkr() const { return _quantitySkr; }
    int QuantityCav() const { return _quantityCav; }

    engine::Event<const std::string&, int, int> _onQuantityChanged;
    engine::Ref<engine::Image> _imgIconInf, _imgIconSkr, _imgIconCav;
    engine::Ref<engine::Text> _txtAmountInf, _txtAmountSkr, _txtAmountCav;
    engine::Ref<engine::Button> _btnMinusInf, _btnPlusInf;
    engine::Ref<engine::Button> _btnMinusSkr, _btnPlusSkr;
    engine::Ref<engine::Button> _btnMinusCav, _btnPlusCav;

private:
    // Points at the panel's own members, so a Row passed by value still writes through to them. It
    // must not outlive the panel; the code builds one for each call.
    struct Row {
        engine::Ref<engine::Image>* icon;
        engine::Ref<engine::Text>* amount;
        engine::Ref<engine::Button>* minus;
        engine::Ref<engine::Button>* plus;
        std::string* charId;
        int* quantity;
    };
    Row InfRow();
    Row SkrRow();
    Row CavRow();
    void SetRow(Row row, const std::string& charId, engine::Ref<engine::Sprite> sprite);
    void Plus(Row row);
    void Minus(Row row);
    void Refresh(Row row);

    // An empty id means that the row has no troop, and its clicks are ignored.
    std::string _charId_Inf, _charId_Skr, _charId_Cav;
    int _quantityInf = 0, _quantitySkr = 0, _quantityCav = 0;
    // At 1 or more, Refresh enables the plus button; at 0 or less it disables it.
    int _unitLeft = 0;
};
