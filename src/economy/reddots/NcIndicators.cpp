/*
 * Turns the outcome of a notification condition into something visible: a dot, an icon, a greyed
 * image or a tint. NcReaction subscribes to the receiver on its own object and passes each change
 * to the virtual OnNotifyChanged, where the derived types apply their look. OnNotify leads to the
 * same place for a direct call. The targets are looked up at the moment of use, and one that is
 * null is skipped.
 */
#include "economy/reddots/NcIndicators.h"

#include "economy/reddots/NcHandler_States.h"
#include "engine/core/Fields.h"
#include "foundation/notification/NcReceiver.h"

using Qirv::Notification::NcHandler;
using Qirv::Notification::NcReceiver;

void NcReaction::Describe(engine::Fields<NcReaction>& f) {
    f.Base<engine::Component>();
    f.Action("OnNotify", &NcReaction::OnNotify);
}

// The receiver must already be on the same object, as it is looked up just once here; without one
// there is no subscription. Derived types set their starting look in OnAwake, which runs after
// subscribing, so that they need not repeat this step.
void NcReaction::Awake() {
    if (NcReceiver* receiver = GetObject()->GetComponent<NcReceiver>())
        receiver->OnNotifyChanged().Add(
            this, [this](NcReceiver* r, NcHandler* h, bool completed) { OnNotifyChanged(r, h, completed); });
    OnAwake();
}

// Works without a receiver too: the reaction then gets null for both receiver and handler, so an
// override must not assume either is set.
void NcReaction::OnNotify(bool completed) {
    NcReceiver* receiver = GetObject()->GetComponent<NcReceiver>();
    OnNotifyChanged(receiver, receiver ? receiver->Handler() : nullptr, completed);
}

// ---- NcIndicator ----

void NcIndicator::Describe(engine::Fields<NcIndicator>& f) {
    f.Base<NcReaction>();
    f.Add("_graphic", &NcIndicator::_graphic);
}

// Hides the dot until a notification says otherwise.
void NcIndicator::OnAwake() {
    if (engine::Object* dot = _graphic.Get()) dot->SetActive(false);
}

void NcIndicator::OnNotifyChanged(NcReceiver*, NcHandler*, bool completed) {
    if (engine::Object* dot = _graphic.Get()) dot->SetActive(completed);
}

// ---- NcIndicator_Academy ----

void NcIndicator_Academy::Describe(engine::Fields<NcIndicator_Academy>& f) {
    f.Base<NcReaction>();
    f.Add("_graphic", &NcIndicator_Academy::_graphic);
    f.Add("_iconAvailable", &NcIndicator_Academy::_iconAvailable);
    f.Add("_iconComplete", &NcIndicator_Academy::_iconComplete);
}

void NcIndicator_Academy::OnNotifyChanged(NcReceiver*, NcHandler* handler, bool completed) {
    if (engine::Object* dot = _graphic.Get()) dot->SetActive(completed);
    if (!completed) return;
    engine::Image* available = _iconAvailable.Get();
    engine::Image* complete = _iconComplete.Get();
    // Both icons go off before one is chosen, so the icon of an earlier state cannot remain beside
    // the new one. If the handler is null or of another type, the dot stays on with neither icon.
    if (available) available->GetObject()->SetActive(false);
    if (complete) complete->GetObject()->SetActive(false);
    auto* academy = dynamic_cast<NcHandler_Academy*>(handler);
    if (!academy) return;
    // Finished research takes precedence: with one slot free and the other completed, only the
    // completed icon shows.
    if (academy->HasCompleted()) {
        if (complete) complete->GetObject()->SetActive(true);
    } else if (academy->HasAvailable()) {
        if (available) available->GetObject()->SetActive(true);
    }
}

// ---- NcIndicator_Conquest ----

void NcIndicator_Conquest::Describe(engine::Fields<NcIndicator_Conquest>& f) {
    f.Base<NcReaction>();
    f.Add("_graphic", &NcIndicator_Conquest::_graphic);
}

// Starts greyed, the same look as a condition that does not hold; the image itself stays visible
// in both states.
void NcIndicator_Conquest::OnAwake() {
    if (engine::Image* image = _graphic.Get()) image->SetGreyed(true);
}

void NcIndicator_Conquest::OnNotifyChanged(NcReceiver*, NcHandler*, bool completed) {
    if (engine::Image* image = _graphic.Get()) image->SetGreyed(!completed);
}

// ---- tints ----

void NcUnlock::Describe(engine::Fields<NcUnlock>& f) {
    f.Base<NcReaction>();
    f.Add("_renderer", &NcUnlock::_renderer);
}

void NcUnlock::OnNotifyChanged(NcReceiver*, NcHandler*, bool completed) {
    if (engine::SpriteRenderer* r = _renderer.Get()) r->SetColor(completed ? kOpen : kLocked);
}

void NcUnlock_Button::Describe(engine::Fields<NcUnlock_Button>& f) {
    f.Base<NcReaction>();
    f.Add("_renderer", &NcUnlock_Button::_renderer);
}

void NcUnlock_Button::OnNotifyChanged(NcReceiver*, NcHandler*, bool completed) {
    if (engine::Image* r = _renderer.Get()) r->SetColor(completed ? kOpen : kLocked);
}

void NcUnlock_Cave::Describe(engine::Fields<NcUnlock_Cave>& f) {
    f.Base<NcReaction>();
    f.Add("_objects", &NcUnlock_Cave::_objects);
    f.Add("_renderers", &NcUnlock_Cave::_renderers);
}

// Objects and renderers are separate lists: the first are switched on or off, the second stay as
// they are and change colour. Empty entries in either are passed over.
void NcUnlock_Cave::OnNotifyChanged(NcReceiver*, NcHandler*, bool completed) {
    for (const auto& o : _objects)
        if (engine::Object* obj = o.Get()) obj->SetActive(completed);
    for (const auto& r : _renderers)
        if (engine::SpriteRenderer* renderer = r.Get()) renderer->SetColor(completed ? kOpen : kLocked);
}
