/*
 * Keeps a list of scheduled notifications in step with the device's service and with a stored
 * copy. Start restores the list and replaces the free-chest entry, and the shop's data listener
 * repeats that replacement later. Add is the path by which a new entry is scheduled, recorded and
 * saved, while Update counts entries down and withdraws those close to due. The id the service
 * returns links the copies: without it an entry can't be cancelled.
 */
#include "services/notifications/LocalPushNotification.h"

#include <fmt/format.h>

#include <charconv>

#include "data/catalogue/KEYS.h"
#include "data/economy/ShopManager.h"
#include "data/root/DataManagement.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/Translator.h"
#include "foundation/time/ServerTime.h"
#include "services/platform/Platform.h"

namespace Qirv::LocalPushNotification {

void DescribeEnum(engine::EnumFields<NotificationType>& e) {
    e("None", NotificationType::None)("Caravan", NotificationType::Caravan)("FreeChest", NotificationType::FreeChest);
}

namespace {

// Succeeds when the number takes up the whole text: "12" passes, "12x" and an empty text fail.
// `out` may already be written on failure ("12x" leaves 12 in it), so callers parse into
// temporaries.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Empty pieces are kept: "a;b;" gives "a", "b" and "", and an empty text gives one empty piece.
// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

// A free chest with id 7 due at second 1700000000 is written as "7,2,1700000000".
std::string Notification::ToData() const { return fmt::format("{},{},{:.15g}", _id, int(_type), _expireTimeInSec); }

bool Notification::FromData(const std::string& data, double nowInSec) {
    const auto fields = Split(data, ',');
    if (fields.size() != 3) return false;
    int id = 0, type = 0;
    double expire = 0;
    if (!ParseWhole(fields[0], id) || !ParseWhole(fields[1], type) || !ParseWhole(fields[2], expire)) return false;
    _id = id;
    _type = NotificationType(type);
    _expireTimeInSec = expire;
    // The time left is worked out afresh from the absolute due time, as the clock ran on between
    // launches. It is negative for an entry already past due, which the next Update then
    // withdraws.
    _time = float(_expireTimeInSec - nowInSec);
    return true;
}

void LocalPushNotification::Describe(engine::Fields<LocalPushNotification>& f) { f.Base<engine::Component>(); }

double LocalPushNotification::NowInSecond() { return Qirv::PlayFab::ServerTime::Now() * kMsToSec; }

void LocalPushNotification::Start() {
    // The shop manager is taken first: scheduling the free chest needs it.
    if (DataManagement* root = DataManagement::Instance()) _shopManager = root->GetShopManager();
    // Loading must come before the removals: they find the ids to cancel in the loaded list, and
    // without them an earlier launch's notifications would stay scheduled.
    Load();
    RemoveNotification(NotificationType::Caravan);
    RemoveNotification(NotificationType::FreeChest);
    InitFreeChest();
    // If the free shop was not there yet, InitFreeChest did nothing, and this listener schedules
    // the chest once data arrives.
    if (_shopManager) _shopManager->AddDataReceivedListener(this, [this] { OnShopDataReceived(); });
}

void LocalPushNotification::OnDestroy() {
    // The listener captures this object, so it has to be taken off before the object goes.
    if (_shopManager) _shopManager->RemoveDataReceivedListener(this);
    _shopManager.reset();
}

void LocalPushNotification::Load() {
    _notis.clear();
    const std::string stored = engine::Application::Preferences().GetString(KEY_LOCAL_NOTIFICATION);
    const double now = NowInSecond();
    for (std::string_view piece : Split(stored, ';')) {
        // Each record ends in ';', so the last piece is empty; so is the single piece of an empty
        // preference.
        if (piece.empty()) continue;
        Notification n;
        if (!n.FromData(std::string(piece), now)) {
            engine::log::Warn("Notification", "Skipped a stored notification that does not read: '{}'", piece);
            continue;
        }
        _notis.push_back(n);
    }
    _count = int(_notis.size());
}

void LocalPushNotification::Save() {
    std::string text;
    for (const Notification& n : _notis) {
        text += n.ToData();
        text += ';';
    }
    engine::Application::Preferences().SetString(KEY_LOCAL_NOTIFICATION, text);
}

// Takes out the first entry of the type, and does nothing when there is none. The stored copy is
// left as it is until the next Save.
void LocalPushNotification::RemoveNotification(NotificationType type) {
    for (auto it = _notis.begin(); it != _notis.end(); ++it) {
        if (it->_type != type) continue;
        CancelPush(it->_id);
        _notis.erase(it);
        _count = int(_notis.size());
        // The erase has invalidated the iterator, so the loop can't go on.
        return;
    }
}

void LocalPushNotification::InitFreeChest() {
    if (!_shopManager) return;
    ShopModel* shop = _shopManager->GetShop(KEYS::SHOP.FREE);
    if (!shop) return;
    const double refresh = shop->_refreshTime;
    // The subtraction is done in double and only the difference is narrowed: near 1.7 billion
    // seconds a float moves in steps of 128. A refresh 60000 ms ahead gives a delay of about 60.
    const float delay = float(refresh * kMsToSec - Qirv::PlayFab::ServerTime::Now() * kMsToSec);
    // Update would withdraw anything shorter almost at once. A refresh time already past gives a
    // negative delay and schedules nothing.
    if (delay > kWithdrawSeconds) Add_Notification_FreeChest(delay, refresh * kMsToSec);
}

void LocalPushNotification::Add_Notification_FreeChest(float delay, double expireTimeInSec) {
    Add(NotificationType::FreeChest, "not.shop.free_chest.title", "not.shop.free_chest.content", delay,
        expireTimeInSec);
}

void LocalPushNotification::Add_Notification_Caravan(float delay, double expireTimeInSec) {
    Add(NotificationType::Caravan, "not.caravan.chest.title", "not.caravan.chest.content", delay, expireTimeInSec);
}

// Does not look for an entry of the same type; a caller that means to replace one calls
// RemoveNotification first.
void LocalPushNotification::Add(NotificationType type, const char* titleKey, const char* messageKey, float delay,
                                double expire) {
    // The shade lays out the title as it does the message, so both go in prepared for it.
    const std::string title = TexttoPush(titleKey);
    const std::string message = TexttoPush(messageKey);
    Notification n;
    n._id = Push(delay, title, message);
    n._type = type;
    n._time = delay;
    n._expireTimeInSec = expire;
    _notis.push_back(n);
    _count = int(_notis.size());
    Save();
}

void LocalPushNotification::OnShopDataReceived() {
    // Without this removal, each arrival of shop data would add one more free-chest notification.
    RemoveNotification(NotificationType::FreeChest);
    InitFreeChest();
}

int LocalPushNotification::Push(double delaySeconds, const std::string& title, const std::string& message) {
    return Services::Platform::Notifications().Schedule(delaySeconds, title, message, Services::NotificationLook{});
}

void LocalPushNotification::CancelPush(int id) { Services::Platform::Notifications().Cancel(id); }

std::string LocalPushNotification::TexttoPush(const std::string& key) {
    auto& translator = Qirv::Localization::Translator::Default();
    std::string text = translator.GetTranslation(key);
    // The shade lays text out left to right: Persian goes in reversed.
    if (translator.CurrentLanguage() == Qirv::Localization::Translator::kPersian)
        text = Qirv::Localization::Translator::Reverse(text);
    return text;
}

void LocalPushNotification::Update() {
    const float delta = float(engine::Time::deltaTime());
    for (Notification& n : _notis) {
        n._time -= delta;
        // Due entries are copied aside because erasing from _notis here would break the loop over
        // it. With 10.01 seconds left, a frame of 0.02 brings an entry to 9.99 and it is
        // withdrawn.
        if (n._time < kWithdrawSeconds) _buriesCache.push_back(n);
    }
    if (!_buriesCache.empty()) {
        for (const Notification& due : _buriesCache) {
            for (auto it = _notis.begin(); it != _notis.end(); ++it) {
                if (it->_id == due._id && it->_type == due._type) {
                    _notis.erase(it);
                    break;
                }
            }
            CancelPush(due._id);
        }
        _count = int(_notis.size());
        // Saving happens only on frames that withdrew something, not on each frame.
        Save();
    }
    _buriesCache.clear();
}

}  // namespace Qirv::LocalPushNotification
