/*
 * Keeps the current HUD as a plain pointer that counts only while its engine object lives.
 */
#include "scenes/HudDisplay.h"

namespace {
HudDisplay* _hud = nullptr;
engine::Ref<const engine::Handle> _alive;
}  // namespace

HudDisplay* HudDisplay::Current() { return _alive ? _hud : nullptr; }

void HudDisplay::Register(HudDisplay* hud, const engine::Handle* alive) {
    _hud = hud;
    _alive = engine::Ref<const engine::Handle>(alive);
}

void HudDisplay::Unregister(HudDisplay* hud) {
    // A HUD that unregisters late must not clear its successor.
    if (_hud != hud) return;
    _hud = nullptr;
    _alive = nullptr;
}
