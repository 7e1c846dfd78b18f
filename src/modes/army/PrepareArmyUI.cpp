/*
 * Drives three alike rows through one set of helpers. Each public setter or click handler builds a
 * Row of pointers to its troop's widgets and values and passes it to SetRow, Plus or Minus. A
 * click changes the quantity, tells the listeners, and then redraws that row. The count of units
 * left is only read here; its value comes from outside through SetUnitLeft or the field.
 */
#include "modes/army/PrepareArmyUI.h"

#include <algorithm>

#include "engine/core/Fields.h"

void PrepareArmyUI::Describe(engine::Fields<PrepareArmyUI>& f) {
    f.Base<engine::Component>().Name("PrepareArmyUI");
    f.Add("_imgIconInf", &PrepareArmyUI::_imgIconInf);
    f.Add("_txtAmountInf", &PrepareArmyUI::_txtAmountInf);
    f.Add("_btnMinusInf", &PrepareArmyUI::_btnMinusInf);
    f.Add("_btnPlusInf", &PrepareArmyUI::_btnPlusInf);
    f.Add("_imgIconSkr", &PrepareArmyUI::_imgIconSkr);
    f.Add("_txtAmountSkr", &PrepareArmyUI::_txtAmountSkr);
    f.Add("_btnMinusSkr", &PrepareArmyUI::_btnMinusSkr);
    f.Add("_btnPlusSkr", &PrepareArmyUI::_btnPlusSkr);
    f.Add("_imgIconCav", &PrepareArmyUI::_imgIconCav);
    f.Add("_txtAmountCav", &PrepareArmyUI::_txtAmountCav);
    f.Add("_btnMinusCav", &PrepareArmyUI::_btnMinusCav);
    f.Add("_btnPlusCav", &PrepareArmyUI::_btnPlusCav);
    f.Add("_quantityInf", &PrepareArmyUI::_quantityInf);
    f.Add("_quantitySkr", &PrepareArmyUI::_quantitySkr);
    f.Add("_quantityCav", &PrepareArmyUI::_quantityCav);
    f.Add("_unitLeft", &PrepareArmyUI::_unitLeft);
    f.Action("OnMinus_Inf_Click", &PrepareArmyUI::OnMinus_Inf_Click);
    f.Action("OnPlus_Inf_Click", &PrepareArmyUI::OnPlus_Inf_Click);
    f.Action("OnMinus_Skr_Click", &PrepareArmyUI::OnMinus_Skr_Click);
    f.Action("OnPlus_Skr_Click", &PrepareArmyUI::OnPlus_Skr_Click);
    f.Action("OnMinus_Cav_Click", &PrepareArmyUI::OnMinus_Cav_Click);
    f.Action("OnPlus_Cav_Click", &PrepareArmyUI::OnPlus_Cav_Click);
}

// The order of the pointers must follow the fields of Row. The two button pointers have the same
// type, so swapping them would still compile.
PrepareArmyUI::Row PrepareArmyUI::InfRow() {
    return {&_imgIconInf, &_txtAmountInf, &_btnMinusInf, &_btnPlusInf, &_charId_Inf, &_quantityInf};
}
PrepareArmyUI::Row PrepareArmyUI::SkrRow() {
    return {&_imgIconSkr, &_txtAmountSkr, &_btnMinusSkr, &_btnPlusSkr, &_charId_Skr, &_quantitySkr};
}
PrepareArmyUI::Row PrepareArmyUI::CavRow() {
    return {&_imgIconCav, &_txtAmountCav, &_btnMinusCav, &_btnPlusCav, &_charId_Cav, &_quantityCav};
}

void PrepareArmyUI::SetInfantry(const std::string& charId, engine::Ref<engine::Sprite> sprite) {
    SetRow(InfRow(), charId, std::move(sprite));
}
void PrepareArmyUI::SetSkirmisher(const std::string& charId, engine::Ref<engine::Sprite> sprite) {
    SetRow(SkrRow(), charId, std::move(sprite));
}
void PrepareArmyUI::SetCavalry(const std::string& charId, engine::Ref<engine::Sprite> sprite) {
    SetRow(CavRow(), charId, std::move(sprite));
}

// An empty id turns the row off: the icon is hidden and both buttons are disabled. The quantity
// and its label are left as they were.
void PrepareArmyUI::SetRow(Row row, const std::string& charId, engine::Ref<engine::Sprite> sprite) {
    *row.charId = charId;
    const bool on = !charId.empty();
    if (engine::Image* icon = row.icon->Get()) {
        icon->SetSprite(sprite.Get());
        icon->GetObject()->SetActive(on);
    }
    if (engine::Button* b = row.minus->Get()) b->SetInteractable(on);
    if (engine::Button* b = row.plus->Get()) b->SetInteractable(on);
}

void PrepareArmyUI::SetQuantityChangeListener(QuantityChanged listener) {
    // Listeners add up rather than replace one another, and an empty function is ignored.
    if (listener) _onQuantityChanged.Add(std::move(listener));
}

void PrepareArmyUI::NotifyChange(const std::string& charId, int oldQuantity, int newQuantity) {
    _onQuantityChanged(charId, oldQuantity, newQuantity);
}

void PrepareArmyUI::Plus(Row row) {
    // A row without a troop does nothing even if its handler is called directly, past the disabled
    // button.
    if (row.charId->empty()) return;
    const int old = *row.quantity;
    *row.quantity += AMOUNT_CHANGE;
    // The listeners run before Refresh, so one that answers with SetUnitLeft sets the state the
    // plus button takes below.
    NotifyChange(*row.charId, old, *row.quantity);
    Refresh(row);
}

void PrepareArmyUI::Minus(Row row) {
    if (row.charId->empty() || *row.quantity <= 0) return;
    // Kept because the step down may be cut short at zero: from 3 the new quantity is 0, not -1,
    // and the listeners get 3 and 0.
    const int old = *row.quantity;
    *row.quantity = std::max(0, *row.quantity - AMOUNT_CHANGE);
    NotifyChange(*row.charId, old, *row.quantity);
    Refresh(row);
}

void PrepareArmyUI::Refresh(Row row) {
    if (engine::Text* amount = row.amount->Get()) amount->SetText("x" + std::to_string(*row.quantity));
    // Any amount from 1 up can still be lowered, even one smaller than a full step, since Minus
    // stops at zero.
    if (engine::Button* b = row.minus->Get()) b->SetInteractable(*row.quantity >= 1);
    if (engine::Button* b = row.plus->Get()) b->SetInteractable(_unitLeft >= 1);
}

void PrepareArmyUI::OnMinus_Inf_Click() { Minus(InfRow()); }
void PrepareArmyUI::OnPlus_Inf_Click() { Plus(InfRow()); }
void PrepareArmyUI::OnMinus_Skr_Click() { Minus(SkrRow()); }
void PrepareArmyUI::OnPlus_Skr_Click() { Plus(SkrRow()); }
void PrepareArmyUI::OnMinus_Cav_Click() { Minus(CavRow()); }
void PrepareArmyUI::OnPlus_Cav_Click() { Plus(CavRow()); }
