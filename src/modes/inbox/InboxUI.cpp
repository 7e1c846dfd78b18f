/*
 * Keeps the attack and defence logs and makes one tappable entry per log in the matching list. A
 * tap travels from the entry's event to OnItemClick, which opens a details window for the same
 * shared model. Closing merely hides the inbox, so its entries and models survive.
 */
#include "modes/inbox/InboxUI.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/ui/GameCanvas.h"
#include "modes/inbox/BattleLogItemUI.h"
#include "modes/inbox/BattleLogPopupUI.h"

void InboxUI::Describe(engine::Fields<InboxUI>& f) {
    f.Base<engine::Component>().Name("InboxUI");
    f.Add("_itemTemplate", &InboxUI::_itemTemplate);
    f.Add("_defendContent", &InboxUI::_defendContent);
    f.Add("_attackContent", &InboxUI::_attackContent);
    f.Add("_showPopupPosition", &InboxUI::_showPopupPosition);
    f.Add("_battleLogPopupRef", &InboxUI::_battleLogPopupRef);
    f.Action("OnCloseClick", &InboxUI::OnCloseClick);
}

void InboxUI::SetAttackLog(const Models& models) {
    _attackModels = models;
    AddEntries(models, _attackContent.Get());
}

void InboxUI::SetDefendLog(const Models& models) {
    _defendModels = models;
    AddEntries(models, _defendContent.Get());
}

// Appends to what the list already holds, so setting a log twice shows both sets. Without a list
// object the entries go under the inbox itself.
void InboxUI::AddEntries(const Models& models, engine::Transform* content) {
    if (!_itemTemplate) return;
    engine::Ref<InboxUI> self(this);
    for (const auto& model : models) {
        engine::Object* made = engine::Instantiate(_itemTemplate, content ? content->GetObject() : GetObject());
        if (!made) continue;
        made->SetActive(true);
        auto* item = made->GetComponent<BattleLogItemUI>();
        if (!item) continue;
        item->SetBattleLog(model);
        // The callback goes through a checked reference, so a tap after the inbox is destroyed
        // does nothing.
        item->_onItemClick.Add(this, [self](std::shared_ptr<BattleLogModel> clicked) {
            if (InboxUI* inbox = self.Get()) inbox->OnItemClick(std::move(clicked));
        });
    }
}

BattleLogPopupUI* InboxUI::OnItemClick(std::shared_ptr<BattleLogModel> model) {
    if (!_battleLogPopupRef) return nullptr;
    engine::Object* made = engine::Instantiate(_battleLogPopupRef);
    if (!made) return nullptr;
    if (engine::Transform* anchor = _showPopupPosition.Get()) made->SetParent(anchor->GetObject(), false);
    // The later parent wins: the window stays under the anchor only when there is no game canvas.
    // InboxPreview's back key searches the canvas, so it finds the window there.
    if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default()) made->SetParent(canvas->GetObject(), false);
    auto* popup = made->GetComponent<BattleLogPopupUI>();
    if (popup) popup->SetLogModel(std::move(model));
    return popup;
}

void InboxUI::OnCloseClick() { GetObject()->SetActive(false); }
