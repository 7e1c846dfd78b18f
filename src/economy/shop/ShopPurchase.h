#pragma once
// The shop's one purchase dispatcher. A shop screen raises its selection
// after its own confirmation dialog; the opener's listener hands the tile
// and its offer here. Gold packs go to the shop manager's diamond check,
// chests to the chest information pop-up and the payment check behind it,
// special deals to the special-deal purchase. The purchases themselves
// belong to the back end, so nothing here changes a balance.

#include <memory>
#include <vector>

#include "data/records/RewardItemData.h"
#include "engine/core/Object.h"
#include "foundation/json/JsonNode.h"

class ShopItemModel;
class ShopItemUI;

namespace GameUtils {

void Shop_Buy(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> model);
/// The chest purchase; there is no back end to send it to.
void Shop_BuyChest(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> model);
/// The rewards of a chest purchase reply {"Data": {"ChestItems": [...]}}, in
/// order; empty when the reply lacks either key or the list.
std::vector<RewardItemData> GetChestItems(const Qirv::Json::JsonValue& jsonObj);
/// Feeds a successful reply's rewards into an open chest opening pop-up.
void OnGetBuyChestResult(bool success, const Qirv::Json::JsonValue& result, engine::Object* popup);

}  // namespace GameUtils
