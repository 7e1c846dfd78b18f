#pragma once
// BattleTestPopup: the developer's picker of prepared test battles. It
// lists every battle of the data root's test list as a row (both armies,
// slot by slot) with a Fight button; Fight closes the pop-up and hands the
// battle's index to whoever asked.

#include <functional>

#include "battle/driver/BattleTestData.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "scenes/Popup.h"

class BattleTestPopup : public Popup {
public:
    static void Describe(engine::Fields<BattleTestPopup>& f);

    /// Called with the chosen battle's index after the pop-up closes; may be empty.
    std::function<void(int)> OnBattleTestSelected;

    /// One row a battle of `data`, in order, under `content`.
    void Setup(const BattleTestData& data);

    engine::Transform* Content() const { return content.Get(); }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Template> battleInfoTemplate;
    engine::Ref<engine::Template> troopInfoTemplate;
    engine::Ref<engine::Transform> content;
};
