#pragma once
// What an indicator does with its condition's result. Each reaction sits on
// the object of the receiver (NcReceiver) whose news it shows and listens
// to it from the moment it wakes; a reaction elsewhere can be bound to a
// receiver's onNotifyChanged through OnNotify instead.
// - NcIndicator: a red dot shown while the condition holds (hidden at first);
// - NcIndicator_Academy: the same, with the icon of what waits in the
//   academy (a finished research wins over a free slot);
// - NcIndicator_Conquest: a picture greyed out until the condition holds;
// - NcUnlock, NcUnlock_Button: a sprite or an image tinted grey until then;
// - NcUnlock_Cave: several objects shown and sprites tinted together.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace Qirv::Notification {
class NcReceiver;
class NcHandler;
}  // namespace Qirv::Notification

/// The shared shape: the receiver of this object, or OnNotify (bound in
/// content), passes the result on to OnNotifyChanged.
class NcReaction : public engine::Component {
public:
    static void Describe(engine::Fields<NcReaction>& f);

    void OnNotify(bool completed);
    virtual void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                                 bool completed) = 0;

    /// The tint of a locked feature and of an open one.
    static constexpr engine::Color kLocked{0.7f, 0.7f, 0.7f, 1};
    static constexpr engine::Color kOpen{1, 1, 1, 1};

protected:
    /// Listens to the receiver of this object. The listener goes with this
    /// component, so a closing screen's dot is never told again.
    void Awake() override;
    virtual void OnAwake() {}
};

class NcIndicator : public NcReaction {
public:
    static void Describe(engine::Fields<NcIndicator>& f);
    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed) override;

    engine::Ref<engine::Object> _graphic;

protected:
    void OnAwake() override;
};

class NcIndicator_Academy : public NcReaction {
public:
    static void Describe(engine::Fields<NcIndicator_Academy>& f);
    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed) override;

    engine::Ref<engine::Object> _graphic;
    engine::Ref<engine::Image> _iconAvailable;
    engine::Ref<engine::Image> _iconComplete;
};

class NcIndicator_Conquest : public NcReaction {
public:
    static void Describe(engine::Fields<NcIndicator_Conquest>& f);
    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed) override;

    engine::Ref<engine::Image> _graphic;

protected:
    void OnAwake() override;
};

class NcUnlock : public NcReaction {
public:
    static void Describe(engine::Fields<NcUnlock>& f);
    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed) override;

    engine::Ref<engine::SpriteRenderer> _renderer;
};

class NcUnlock_Button : public NcReaction {
public:
    static void Describe(engine::Fields<NcUnlock_Button>& f);
    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed) override;

    engine::Ref<engine::Image> _renderer;
};

class NcUnlock_Cave : public NcReaction {
public:
    static void Describe(engine::Fields<NcUnlock_Cave>& f);
    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed) override;

    std::vector<engine::Ref<engine::Object>> _objects;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
};
