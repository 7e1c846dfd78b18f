#pragma once
// ShopManager: the player's shops for the run and the checks before a
// purchase. The data root makes one; the last one made is the instance.
// The affordability checks only decide and answer: they deduct nothing.
// A shortfall in gold or an event currency may be covered by diamonds
// after the player says so; the answer comes from the prompt, and a
// closed prompt leaves the caller without one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/economy/ShopModels.h"
#include "engine/core/Event.h"

class ShopManager {
public:
    using Answer = std::function<void(bool)>;

    ShopManager();
    ~ShopManager();
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

    static ShopManager* Instance();

    /// A callback for fresh shop data, owned by `owner`.
    void AddDataReceivedListener(const engine::Handle* owner, std::function<void()> listener);
    void RemoveDataReceivedListener(const engine::Handle* owner);
    void SetShopModels(std::vector<std::shared_ptr<ShopModel>> shops);
    /// The first shop of that key, or null.
    ShopModel* GetShop(const std::string& shopId) const;
    int Count() const { return _count; }
    /// There is no shop service: nothing is fetched and no answer comes.
    void Send_Get_Shop(const std::function<void()>& finishCallback);

    /// Warns when a diamond price is above the player's diamonds.
    void BuyGold(const ShopItemModel& model);
    void BuyDiamond(const ShopItemModel&) {}
    void BuySpecialDeal(const ShopItemModel&, const std::string&, const Answer&) {}

    void TryToSpendGold(int qty, Answer callback);
    void TryToSpendGoldIngot(int qty, Answer callback);
    void TryToSpendDarkSoul(int qty, Answer callback);
    void TryToSpendFame(int qty, Answer callback);
    /// Whether the diamonds cover the amount; no prompt.
    void TryToSpendDiamond(int qty, Answer callback);

private:
    engine::Event<> _onDataReceived;
    int _count = 0;
    std::vector<std::shared_ptr<ShopModel>> _shopModels;
};
