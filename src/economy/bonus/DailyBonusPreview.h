#pragma once
// The daily bonus's show-case: it makes a holder of the rewards written in
// the scene (in memory only) and lays one day widget per reward under its
// container, the days already claimed ticked and today's marked.

#include <memory>
#include <string>
#include <vector>

#include "data/records/RewardItemData.h"
#include "economy/bonus/DailyBonus.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class DailyBonusPreview : public engine::Component {
public:
    struct Reward {
        std::string id;
        int qty = 0;
        static void Describe(engine::Fields<Reward>& f);
        bool operator==(const Reward&) const = default;
    };
    static void Describe(engine::Fields<DailyBonusPreview>& f);

    DailyBonusManager* Manager() const { return _manager.get(); }
    const std::vector<engine::Ref<DailyBonusItemUI>>& Items() const { return _items; }

    std::vector<Reward> rewards;
    /// Days already claimed; the next one is today's.
    int daysClaimed = 0;
    engine::Ref<engine::Template> itemRef;
    engine::Ref<engine::Transform> container;

protected:
    void Start() override;

private:
    engine::Routine LayOut();

    std::unique_ptr<DailyBonusManager> _manager;
    std::vector<engine::Ref<DailyBonusItemUI>> _items;
};
