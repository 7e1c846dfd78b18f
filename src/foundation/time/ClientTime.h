#pragma once
// ClientTime: calls listeners every so many seconds of game time, a given
// number of times or until they unregister. It runs on the scaled frame
// delta, so it stops while the game is paused. One instance lives for the
// whole run (it survives scene loads); a copy placed in a later scene
// removes itself.
//
//   ClientTime::Instance()->Register(this, &ShopPage::OnSecond, 1.f, -1);
//   ...
//   ClientTime::Instance()->Unregister(this, &ShopPage::OnSecond);
//
// A listener belongs to its receiver: once the receiver is destroyed it is
// no longer called and its registration is dropped.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// Who is called: a receiver and one of its methods taking a float. Two
/// listeners are equal when both the receiver and the method are the same.
struct ClientTimeListener {
    engine::Ref<const engine::Handle> owner;
    engine::detail::MethodKey key;
    std::function<void(float)> call;

    template <class C, class R>
    static ClientTimeListener Of(C* receiver, R (C::*method)(float)) {
        ClientTimeListener l;
        if (!receiver) return l;
        l.owner = receiver;
        l.key = engine::detail::MakeMethodKey(receiver, method);
        l.call = [receiver, method](float v) { (receiver->*method)(v); };
        return l;
    }
    bool IsNone() const { return !key.set; }
    bool operator==(const ClientTimeListener& o) const { return key == o.key && owner == o.owner; }
};

class ClientTime : public engine::Component {
public:
    using OnUpdate = engine::Event<float>;

    /// One registration.
    class TimeCallback {
    public:
        float Interval() const { return _interval; }
        int Loop() const { return _loop; }
        float Tick() const { return _tick; }

    private:
        friend class ClientTime;
        float _interval = 0;
        OnUpdate _event;
        ClientTimeListener _listener;
        int _loop = 1;
        float _tick = 0;
        bool _removed = false;  // unregistered while a pass was running
    };

    static void Describe(engine::Fields<ClientTime>& f);

    /// The live service, or null.
    static ClientTime* Instance() { return _instance.Get(); }

    /// Calls `listener` every `interval` seconds of game time, `loop` times
    /// (0 counts as 1; a negative count means until unregistered). The same
    /// listener registered twice is called twice.
    void Register(ClientTimeListener listener, float interval, int loop);
    template <class C, class R>
    void Register(C* receiver, R (C::*method)(float), float interval, int loop) {
        Register(ClientTimeListener::Of(receiver, method), interval, loop);
    }
    /// Removes the oldest registration of `listener`; nothing when it has none.
    void Unregister(const ClientTimeListener& listener);
    template <class C, class R>
    void Unregister(C* receiver, R (C::*method)(float)) {
        Unregister(ClientTimeListener::Of(receiver, method));
    }

    /// Registrations in the order they were made (spent ones wait for the end of the pass).
    const std::vector<std::unique_ptr<TimeCallback>>& Items() const { return _items; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Tick(float delta);

    static engine::Ref<ClientTime> _instance;
    std::vector<std::unique_ptr<TimeCallback>> _items;
    std::vector<int> _buryIndices;
    bool _passing = false;
};
