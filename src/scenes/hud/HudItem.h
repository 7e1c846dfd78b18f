#pragma once
// HudItem: a HUD widget that hears when the HUD shows or hides it (the HUD
// tells it on every refresh, whether or not its visibility changed). Two
// kinds put a red badge with a count on a HUD button: achievements and
// quests ready to claim, and unread messages.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "foundation/achievement/AchievementManager.h"

class HudItem : public engine::Component {
public:
    static void Describe(engine::Fields<HudItem>& f) { f.Base<engine::Component>().Name("HudItem"); }

    void Show() { OnShow(); }
    void Hide() { OnHide(); }

    /// The badge: hidden at 0 or less, "9+" from 10 on, else the count.
    static void ApplyBadge(engine::Text* text, engine::Object* badge, int count);

protected:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
};

/// The achievement button's badge: what is ready to claim, polled every
/// frame and also heard from the achievement checks while the HUD shows it.
/// Each show subscribes once more and each hide takes one subscription off.
class HudItem_Achievement : public HudItem {
public:
    static void Describe(engine::Fields<HudItem_Achievement>& f);

    void OnAchievementDoneCount(int count);

    engine::Ref<engine::Text> _txtUnread;
    engine::Ref<engine::Object> _imgBG;

protected:
    void OnStart() override {}
    void OnShow() override;
    void OnHide() override;
    void Update() override;

private:
    struct Subscription {
        engine::Ref<Qirv::Achievement::AchievementManager> manager;
        engine::ListenerId id = 0;
    };
    std::vector<Subscription> _subscriptions;
};

/// The inbox button's badge.
class HudItem_Inbox : public HudItem {
public:
    static void Describe(engine::Fields<HudItem_Inbox>& f);

    void SetUnread(int count);

    engine::Ref<engine::Text> _txtUnread;
    engine::Ref<engine::Object> _imgbg;

protected:
    void OnAwake() override;
};
