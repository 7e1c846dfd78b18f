/*
 * Runs the transition cover: a fade stores its waiter and triggers the cloud animation, whose end
 * event comes back through Answer. Without a cloud effect the answer comes at once, inside the
 * fade call.
 */
#include "scenes/LoadingEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "scenes/CloudEffect.h"

void LoadingEffect::Describe(engine::Fields<LoadingEffect>& f) {
    f.Base<engine::Component>();
    f.Add("_animator", &LoadingEffect::_animator);
    f.Add("_effect", &LoadingEffect::_effect);
    f.Add("_fadingSpeed", &LoadingEffect::_fadingSpeed);
    f.Action("FadeOut", static_cast<void (LoadingEffect::*)()>(&LoadingEffect::FadeOut));
}

void LoadingEffect::Awake() {
    if (LoadingEffect* old = __default.Get(); old && old != this) engine::Object::Destroy(old->GetObject());
    __default = this;
    // The cover may sit deep in a hierarchy, so its topmost parent is the one kept.
    engine::Object* root = GetObject();
    while (root->Parent()) root = root->Parent();
    engine::Object::DontDestroyOnLoad(root);
    if (!_effect) {
        engine::log::Error("cover", "{}: the cover has no cloud effect", GetObject()->Path());
        return;
    }
    _effect->SetOnShowListener(this, [this] { Answer(false); });
    _effect->SetOnHideListener(this, [this] { Answer(true); });
}

void LoadingEffect::Answer(bool covered) {
    if (!_callBack) return;
    // Without the copy, a waiter that calls FadeIn or FadeOut would overwrite the very function
    // that is running.
    Callback callback = _callBack;  // the waiter may replace itself
    callback(covered);
}

void LoadingEffect::FadeIn(Callback callback) {
    _callBack = std::move(callback);
    if (_effect)
        _effect->Hide();
    else
        Answer(true);  // nothing to animate: covered at once
}

void LoadingEffect::FadeOut(Callback callback) {
    // A null callback drops the earlier waiter, and Answer then returns without calling anyone.
    _callBack = std::move(callback);
    if (_effect)
        _effect->Show();
    else
        Answer(false);
}
