/*
 * Answers whether the player can pay an amount, and holds the current shop list. The checks for
 * gold and the event currencies differ in the balance they read and the diamond converter they
 * pass; one shared helper does the rest. It answers at once when the balance is enough and
 * otherwise hands the decision to a prompt, so callers must expect the callback to run later or
 * not at all.
 */
#include "data/economy/ShopManager.h"

#include "data/economy/CurrencyConverter.h"
#include "data/economy/CurrencyPrompts.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"

namespace {

// Not owned: the constructor sets it and the destructor clears it.
ShopManager* g_instance = nullptr;

// With no player the balance counts as 0, so only amounts of zero or less are covered.
int Diamonds() {
    Player* p = Player::Default();
    return p ? p->Diamond() : 0;
}

int EventResource(const char* id) {
    Player* p = Player::Default();
    return p && p->Profile() ? p->Profile()->GetEventResource(id) : 0;
}

// Decides whether `qty` can be paid from `balance`, offering diamonds for a shortfall.
void TryToSpend(CurrencyPrompts::Currency currency, int qty, int balance, int (*toDiamond)(int64_t),
                ShopManager::Answer callback) {
    // Widened before subtracting so that a negative balance cannot overflow int. A quantity of 500
    // against 350 is short by 150; an exact match gives 0 and passes.
    int64_t shortfall = int64_t(qty) - balance;
    if (shortfall <= 0) {
        if (callback) callback(true);
        return;
    }
    const int diamonds = toDiamond(shortfall);
    CurrencyPrompts* prompts = CurrencyPrompts::Installed();
    // With no prompt installed there is no one to ask, and the callback is not called.
    if (!prompts) return;
    // The diamond price is captured by value, so the later check uses the same figure the player
    // was shown.
    prompts->ShowMissing(currency, int(shortfall), diamonds, [diamonds, callback](bool confirmed) {
        if (!confirmed) return;
        // Read again on confirmation, since the balance may have changed while the prompt was
        // open.
        bool enough = Diamonds() >= diamonds;
        if (!enough)
            if (CurrencyPrompts* p = CurrencyPrompts::Installed()) p->ShowWarningToast("common.not_enough_diamond");
        if (callback) callback(enough);
    });
}

}  // namespace

ShopManager::ShopManager() { g_instance = this; }

ShopManager::~ShopManager() {
    // Destroying an older manager must not unset a newer one that has taken its place.
    if (g_instance == this) g_instance = nullptr;
}

ShopManager* ShopManager::Instance() { return g_instance; }

void ShopManager::AddDataReceivedListener(const engine::Handle* owner, std::function<void()> listener) {
    _onDataReceived.Add(owner, std::move(listener));
}

void ShopManager::RemoveDataReceivedListener(const engine::Handle* owner) { _onDataReceived.RemoveOwner(owner); }

void ShopManager::SetShopModels(std::vector<std::shared_ptr<ShopModel>> shops) {
    _shopModels.clear();
    for (auto& s : shops) _shopModels.push_back(std::move(s));
    // Null entries are kept and counted, which is why GetShop tests each pointer.
    _count = int(_shopModels.size());
}

ShopModel* ShopManager::GetShop(const std::string& shopId) const {
    for (const auto& s : _shopModels)
        if (s && s->_id == shopId) return s.get();
    return nullptr;
}

void ShopManager::Send_Get_Shop(const std::function<void()>&) {}

void ShopManager::BuyGold(const ShopItemModel& model) {
    Player* p = Player::Default();
    if (!p) return;
    std::string message;
    if (!p->CanBuy(model._priceType, model._price, message))
        if (CurrencyPrompts* prompts = CurrencyPrompts::Installed()) prompts->ShowWarningToast(message);
}

void ShopManager::TryToSpendGold(int qty, Answer callback) {
    Player* p = Player::Default();
    // Without a player the whole quantity becomes the shortfall.
    TryToSpend(CurrencyPrompts::Currency::Gold, qty, p ? p->Gold() : 0,
               [](int64_t n) { return CurrencyConverter::GoldToDiamond(n); }, std::move(callback));
}

void ShopManager::TryToSpendGoldIngot(int qty, Answer callback) {
    TryToSpend(CurrencyPrompts::Currency::GoldIngot, qty, EventResource("EventResource.GoldIngot"),
               [](int64_t n) { return CurrencyConverter::GoldIngotToDiamond(n); }, std::move(callback));
}

void ShopManager::TryToSpendDarkSoul(int qty, Answer callback) {
    TryToSpend(CurrencyPrompts::Currency::DarkSoul, qty, EventResource("EventResource.DarkSoul"),
               [](int64_t n) { return CurrencyConverter::DarkSoulToDiamond(n); }, std::move(callback));
}

void ShopManager::TryToSpendFame(int qty, Answer callback) {
    TryToSpend(CurrencyPrompts::Currency::Fame, qty, EventResource("EventResource.Fame"),
               [](int64_t n) { return CurrencyConverter::DarkSoulToDiamond(n); }, std::move(callback));
}

void ShopManager::TryToSpendDiamond(int qty, Answer callback) {
    if (callback) callback(qty <= Diamonds());
}
