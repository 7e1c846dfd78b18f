/*
 * Fills a drop-down from the parsed opponents on Start, and on Attack creates the stage-info
 * screen beside itself and then destroys its own object.
 */
#include "scenes/developer/HomeLayer.h"

#include "battle/rules/BattleUtils.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "modes/stageinfo/StageInfoLayer.h"

void HomeLayer::Describe(engine::Fields<HomeLayer>& f) {
    f.Base<engine::Component>().Name("HomeLayer");
    f.Add("_drpOpponent", &HomeLayer::_drpOpponent);
    f.Add("_stageInfoRef", &HomeLayer::_stageInfoRef);
    f.Action("OnAttackClick", &HomeLayer::OnAttackClick);
}

void HomeLayer::Start() {
    _opponents = BattleUtils::ParseOpponents();
    if (auto* dd = _drpOpponent.Get()) {
        dd->options.clear();
        // Entries are added in the order of _opponents, so the drop-down's value serves directly
        // as an index into that list. Sorting or filtering one without the other would break the
        // match.
        for (const OpponentModel& o : _opponents) dd->options.push_back(engine::DropdownOption{o._name, {}});
        dd->SetValueWithoutNotify(0);
    }
}

void HomeLayer::OnAttackClick() {
    int chosen = _drpOpponent.Get() ? _drpOpponent->Value() : 0;
    const OpponentModel* opponent =
        chosen >= 0 && size_t(chosen) < _opponents.size() ? &_opponents[size_t(chosen)] : nullptr;
    (void)opponent;
    engine::Object* self = GetObject();
    if (engine::Template* screen = _stageInfoRef.Get()) {
        engine::Object* made = engine::Instantiate(screen, self->Parent(), false);
        if (made) (void)made->GetComponentInChildren<StageInfoLayer>(true);
    }
    // Comes last, because the new screen is placed under this object's parent, which is read from
    // the object itself.
    engine::Object::Destroy(self);
}
