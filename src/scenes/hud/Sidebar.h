#pragma once
// Sidebar: a panel that slides in from the side of the city screen. Its
// animator's "Show" flag drives the slide; showing and hiding repeat their
// effects and events each time, in any order.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class Sidebar : public engine::Component {
public:
    static void Describe(engine::Fields<Sidebar>& f);

    void Show();
    void Hide();
    bool Showed() const { return _showed; }
    void SetShowListener(std::function<void()> listener) { _onShow.Add(std::move(listener)); }
    void SetHideListener(std::function<void()> listener) { _onHide.Add(std::move(listener)); }
    void OnCloseClick() { Hide(); }
    void OnCityItemClick() { Hide(); }

protected:
    void Awake() override;
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
    void OnDestroy() override { OnDestroying(); }
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroying() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    engine::Event<> _onHide, _onShow;
    engine::Ref<engine::Animator> _animator;
    bool _showed = false;
};
