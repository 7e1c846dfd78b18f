#pragma once
// CloudEffect: the drawn part of the transition cover. Its animator has
// two triggers: "Hide" plays the closing clip (clouds drift in over the
// screen) and "Show" the opening one. Each clip ends with an event that
// calls OnHided or OnShowed. While the cloud group is up it covers the
// whole screen and takes every tap, so nothing behind it can be pressed.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CloudEffect : public engine::Component {
public:
    static void Describe(engine::Fields<CloudEffect>& f);

    /// Opens the cover.
    void Show();
    /// Raises the clouds and closes the cover.
    void Hide();
    /// The end of the opening clip: the clouds go and the listeners hear it.
    void OnShowed();
    /// The end of the closing clip.
    void OnHided();

    void SetOnShowListener(const engine::Handle* owner, std::function<void()> listener) {
        _onShow.Add(owner, std::move(listener));
    }
    void SetOnHideListener(const engine::Handle* owner, std::function<void()> listener) {
        _onHide.Add(owner, std::move(listener));
    }
    engine::Object* CloudGroup() const { return _cloudGroup.Get(); }

protected:
    void Awake() override;

private:
    engine::Event<> _onShow;
    engine::Event<> _onHide;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _cloudGroup;
};
