/*
 * Turns one battle log into a list entry and hands that same log back when the entry is tapped.
 * SetBattleLog must run before a tap, since OnClick passes on whatever model is held, which is
 * null until then. Listeners gather on one event, so the inbox and other callers can listen side
 * by side.
 */
#include "modes/inbox/BattleLogItemUI.h"

#include "engine/core/Fields.h"
#include "foundation/utility/Formatter.h"

void BattleLogItemUI::Describe(engine::Fields<BattleLogItemUI>& f) {
    f.Base<engine::Component>().Name("BattleLogItemUI");
    f.Add("_imgIcon", &BattleLogItemUI::_imgIcon);
    f.Add("_txtTitle", &BattleLogItemUI::_txtTitle);
    f.Add("_txtContent", &BattleLogItemUI::_txtContent);
    f.Add("_txtTime", &BattleLogItemUI::_txtTime);
    f.Add("_winIcon", &BattleLogItemUI::_winIcon);
    f.Add("_looseIcon", &BattleLogItemUI::_looseIcon);
    f.Add("_winTitleColor", &BattleLogItemUI::_winTitleColor);
    f.Add("_looseTitleColor", &BattleLogItemUI::_looseTitleColor);
    f.Action("OnClick", &BattleLogItemUI::OnClick);
}

void BattleLogItemUI::SetBattleLog(std::shared_ptr<BattleLogModel> model) {
    _model = std::move(model);
    // A null log is still stored, but the texts, icon and colour stay as they were.
    if (!_model) return;
    if (engine::Text* content = _txtContent.Get()) content->SetText(_model->_playerName);
    // No clock is subtracted here: the number goes to the formatter as stored, and InboxPreview
    // fills it with seconds ago.
    if (engine::Text* time = _txtTime.Get())
        time->SetText(Qirv::Utility::Formatter::TimeToString(double(_model->_timestamp)));
    const bool won = _model->_isWin;
    if (engine::Image* icon = _imgIcon.Get()) icon->SetSprite((won ? _winIcon : _looseIcon).Get());
    if (engine::Text* title = _txtTitle.Get()) title->SetColor(won ? _winTitleColor : _looseTitleColor);
}

// Adds a listener beside the earlier ones instead of replacing them. An empty function is dropped,
// because calling one would throw when the entry is tapped.
void BattleLogItemUI::SetClickListener(std::function<void(std::shared_ptr<BattleLogModel>)> listener) {
    if (listener) _onItemClick.Add(std::move(listener));
}

void BattleLogItemUI::OnClick() { _onItemClick.Invoke(_model); }
