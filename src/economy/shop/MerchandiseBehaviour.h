#pragma once
// One one-time offer placed in a screen: a card or resource for gold,
// locked until a campaign chapter is completed. Its player record holds
// the purchase: it spends the gold, grants the goods and marks itself
// bought. Without its record the offer shows as sold out and does nothing.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

class MerchandiseData;
class CardDisplay_Shop;

namespace Merchandise {
/// Spends the price in gold and grants the goods once; false (and no
/// change) when already bought or the gold does not reach.
bool Buy(MerchandiseData& merchandise);
}  // namespace Merchandise

class MerchandiseBehaviour : public engine::Component {
public:
    static void Describe(engine::Fields<MerchandiseBehaviour>& f);

    void RefreshUI();
    void Buy();
    void SetUILock(bool locked) { (void)locked; }
    MerchandiseData* Record() const { return _merchandise.get(); }

    std::string merchandiseId;
    engine::Ref<engine::Object> lockNode, unlockNode;
    engine::Ref<CardDisplay_Shop> cardDisplay;
    engine::Ref<engine::Text> txtPrice;
    std::string campaignIdRequired;

protected:
    void Start() override;

private:
    std::shared_ptr<MerchandiseData> _merchandise;
};
