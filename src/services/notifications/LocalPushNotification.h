#pragma once
// LocalPushNotification: tells the player through the device's local
// notifications when the shop's free chest can be taken again. It keeps
// the notifications it scheduled in the preference "key_local_notification"
// so that the next launch can cancel or replace them. When its object
// starts it takes the shop manager, loads the stored list, withdraws the
// caravan and free-chest entries and schedules the free chest anew; each
// time fresh shop data arrives it replaces the free-chest entry. Every
// frame it counts the entries down and withdraws those due within ten
// seconds, so a notification never pops up over the running game.
//
// Stored form: one record per entry, each followed by ';'. A record is
// "id,type,expiry": the id the service gave, the type's number and the due
// time in seconds since 1970 (at most 15 significant digits). Times are
// converted from milliseconds by the single-precision factor 0.001f, for
// stored and current times alike, so both share one scale. A record that
// does not read as three numbers is skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ShopManager;

namespace Qirv::LocalPushNotification {

enum class NotificationType { None = 0, Caravan = 1, FreeChest = 2 };
void DescribeEnum(engine::EnumFields<NotificationType>& e);

/// One scheduled notification.
class Notification {
public:
    int _id = 0;
    /// Seconds left until it is due.
    float _time = 0;
    NotificationType _type = NotificationType::None;
    /// When it is due, in seconds since 1970.
    double _expireTimeInSec = 0;

    /// The stored record, without the trailing ';'.
    std::string ToData() const;
    /// Reads a record; false (and nothing changed) when it is malformed.
    bool FromData(const std::string& data, double nowInSec);
};

class LocalPushNotification : public engine::Component {
public:
    static void Describe(engine::Fields<LocalPushNotification>& f);

    static constexpr const char* KEY_LOCAL_NOTIFICATION = "key_local_notification";
    /// Milliseconds to seconds, in single precision as the stored times use.
    static constexpr double kMsToSec = static_cast<double>(0.001f);
    /// Entries due sooner than this are withdrawn.
    static constexpr float kWithdrawSeconds = 10.0f;

    void Load();
    void Save();
    void RemoveNotification(NotificationType type);
    void InitFreeChest();
    void Add_Notification_FreeChest(float delay, double expireTimeInSec);
    void Add_Notification_Caravan(float delay, double expireTimeInSec);
    void OnShopDataReceived();

    /// Schedules a notification with the standard look; records nothing.
    int Push(double delaySeconds, const std::string& title, const std::string& message);
    void CancelPush(int id);
    /// The phrase of `key`, laid out for a notification shade.
    static std::string TexttoPush(const std::string& key);

    int Count() const { return int(_notis.size()); }
    static double NowInSecond();
    const std::vector<Notification>& Entries() const { return _notis; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Add(NotificationType type, const char* titleKey, const char* messageKey, float delay, double expire);

    int _count = 0;
    std::vector<Notification> _notis;
    std::vector<Notification> _buriesCache;
    std::shared_ptr<ShopManager> _shopManager;
};

}  // namespace Qirv::LocalPushNotification
