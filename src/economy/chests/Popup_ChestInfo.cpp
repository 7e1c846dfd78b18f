#include "economy/chests/Popup_ChestInfo.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

void Popup_ChestInfo::Describe(engine::Fields<Popup_ChestInfo>& f) {
    f.Base<Popup>().Name("Popup_ChestInfo");
    f.Add("_chestAnimation", &Popup_ChestInfo::_chestAnimation);
    f.Add("showChestDelayTime", &Popup_ChestInfo::showChestDelayTime);
    f.Add("_btnOpen", &Popup_ChestInfo::_btnOpen);
    f.Add("cardNode", &Popup_ChestInfo::cardNode);
    f.Add("chestInfoDisplay", &Popup_ChestInfo::chestInfoDisplay);
    f.Action("OpenChest", &Popup_ChestInfo::OpenChest);
}

Popup_ChestInfo* Popup_ChestInfo::Create(const ShopItemModel& model, std::function<void(PopupResult)> callBack,
                                         const engine::Template* tmpl) {
    engine::Ref<engine::Template> fallback;
    if (!tmpl) {
        fallback = engine::Resources::Load<engine::Template>(kTemplate);
        tmpl = fallback.Get();
    }
    engine::Object* made = tmpl ? engine::Instantiate(tmpl) : nullptr;
    auto* popup = made ? made->GetComponentInChildren<Popup_ChestInfo>(true) : nullptr;
    if (!popup) {
        engine::log::Error("chests", "the chest information pop-up cannot be made");
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    popup->StartRoutine(popup->Couroutine_Show(model));
    popup->_callBack = std::move(callBack);
    popup->Show();
    return popup;
}

engine::Routine Popup_ChestInfo::Couroutine_Show(ShopItemModel model) {
    _chestId = model._itemId;
    ChestInfoDisplay* display = chestInfoDisplay.Get();
    if (display) {
        // The map's contents panel, if one shows, stays the one the map
        // puts away when it moves.
        display->KeepOutOfDefault();
        display->UpdateDisplay(model);
        if (_chestAnimation) {
            // The graphic draws the chest the panel found; an unknown id
            // draws the sealed crate of no family, never damaged.
            if (display->Known())
                _chestAnimation->LoadChest(display->ChestId(), model._damaged);
            else
                _chestAnimation->LoadChest(model._itemId, 0);
            _chestAnimation->SetFreeze(false);
        }
        if (!display->Known()) {
            // An unknown chest cannot be opened: only the close controls
            // remain. Its sealed crate stands in the middle of the body with
            // its name below, where Open and the contents would have been.
            if (_btnOpen) _btnOpen->GetObject()->SetActive(false);
            engine::Transform* column = display->GetObject()->GetTransform();
            column->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            column->SetPivot({0.5f, 0.5f});
            column->SetAnchoredPosition({0, _chestAnimation ? kUnknownNameDrop : 0.f});
            if (_chestAnimation) {
                engine::Transform* chest = _chestAnimation->GetObject()->GetTransform();
                chest->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                chest->SetPivot({0.5f, 0.5f});
                chest->SetAnchoredPosition({0, kUnknownChestRise});
            }
        }
    }
    // The panel may be gone by the end of the wait (another chest's panel
    // replaces the default one), so nothing after it reads the panel.
    co_await engine::WaitSeconds(showChestDelayTime);
    if (_chestAnimation) _chestAnimation->SetFreeze(true);
    co_await engine::FixedStep();
}

void Popup_ChestInfo::Answer(PopupResult result) {
    if (_answered) return;
    _answered = true;
    auto callBack = _callBack;
    if (callBack) callBack(result);
}

void Popup_ChestInfo::OpenChest() {
    if (_answered) return;
    if (_btnOpen) _btnOpen->SetInteractable(false);
    Answer(PopupResult::CONFIRM);
    Popup::Close();
}

void Popup_ChestInfo::Close() {
    Answer(PopupResult::CANCEL);
    Popup::Close();
}
