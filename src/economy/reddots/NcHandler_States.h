#pragma once
// The conditions that read the player's records and the shops: what waits
// in the academy, the caravan, the conquest and the shop, whether the
// defence army has room, whether the starter chest may be offered, and a
// plain combination of sub-conditions (NcHandler_Upgrade). Each reads the
// default player when it is evaluated, so a new game is seen at once; a
// missing record simply makes its condition false.

#include <memory>
#include <string>
#include <vector>

#include "foundation/notification/NcHandler.h"

class ShopManager;

/// A research slot is free or its research has finished.
class NcHandler_Academy : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Academy>& f);

    bool HasAvailable() const { return _hasAvailable; }
    bool HasCompleted() const { return _hasCompleted; }
    bool Test() { return OnProcess(); }

protected:
    bool OnProcess() override;

private:
    bool _hasCompleted = false;
    bool _hasAvailable = false;
};

/// A caravan slot carries a chest.
class NcHandler_CaravanChest : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_CaravanChest>& f);

    static constexpr const char* _slotId_0 = "Slot.Caravan.1";
    static constexpr const char* _slotId_1 = "Slot.Caravan.2";
    bool Test() { return OnProcess(); }

protected:
    bool OnProcess() override;
};

/// A loot slot holds a chest that the keys in hand can open.
class NcHandler_Conquest_Chest : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Conquest_Chest>& f);

    const std::vector<std::string>& Ids() const { return ids; }
    bool Test() { return OnProcess(); }

    std::vector<std::string> ids;

protected:
    void OnStart() override;
    bool OnProcess() override;
};

/// The key counter has filled up.
class NcHandler_Conquest_FullKey : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Conquest_FullKey>& f);
    bool Test() { return OnProcess(); }

protected:
    bool OnProcess() override;
};

/// The daily rewards are open to the player's league.
class NcHandler_DailyUnlock : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_DailyUnlock>& f);

    void SetRequiredLeague(int league) { _requiredLeague = league; }
    bool Test() { return OnProcess(); }

protected:
    bool OnProcess() override;

private:
    int _requiredLeague = 1;
};

/// Something in the shop costs nothing: a free daily offer or any offer of the free shop.
class NcHandler_Shop : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Shop>& f);
    bool Test() { return OnProcess(); }

protected:
    void OnStart() override;
    bool OnProcess() override;
    /// The data root's shop manager when it had one at start, else the last one made.
    ShopManager* Shops() const;

    std::weak_ptr<ShopManager> _shopManager;
    bool _fromRoot = false;
};

/// The special deal has an offer left.
class NcHandler_Shop_SpecialDeal : public NcHandler_Shop {
public:
    static void Describe(engine::Fields<NcHandler_Shop_SpecialDeal>& f);

protected:
    bool OnProcess() override;
};

/// The defence army is smaller than the player's level allows.
class NcHandler_Tower : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Tower>& f);
    bool Test() { return OnProcess(); }

protected:
    bool OnProcess() override;
};

/// The starter chest may be offered: the sixth stage of the first chapter
/// (chapters count from 1, stages from 0) is won and the package not yet
/// claimed. Once it is claimed the condition removes itself.
class NcHandler_UnlockStarterChest : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_UnlockStarterChest>& f);

    static constexpr const char* kPackage = "Pack.Gold.0";
    static constexpr const char* kStage = "Campaign.1.Stage.5";
    bool Test() { return OnProcess(); }

protected:
    bool OnProcess() override;
};

/// Holds on its own: its sub-conditions decide (in the mode All, all of them).
class NcHandler_Upgrade : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Upgrade>& f);
};
