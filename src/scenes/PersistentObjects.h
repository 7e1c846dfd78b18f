#pragma once
// Small objects of the loading scene that live for the whole run.

#include "engine/core/Component.h"

/// Keeps its object for the run; every later one destroys its own object.
class DontDestroyObject : public engine::Component {
public:
    static void Describe(engine::Fields<DontDestroyObject>& f) { f.Base<engine::Component>(); }
    static bool Initialized() { return _init; }
    /// Forgets that one was kept (a new run).
    static void Reset() { _init = false; }

protected:
    void Awake() override;

private:
    static inline bool _init = false;
};

/// The push-message service's object: kept once, nothing more.
class FCM : public engine::Component {
public:
    static void Describe(engine::Fields<FCM>& f) { f.Base<engine::Component>(); }
    static FCM* Instance() { return _instance.Get(); }

protected:
    void Awake() override;

private:
    static inline engine::Ref<FCM> _instance;
};

/// The holder of loaded bundles: kept from its first frame, no copy check.
class BundleLoader : public engine::Component {
public:
    static void Describe(engine::Fields<BundleLoader>& f) { f.Base<engine::Component>(); }
    static BundleLoader* Instance() { return _instance.Get(); }

protected:
    void Start() override;

private:
    static inline engine::Ref<BundleLoader> _instance;
};

/// Marks scene objects of one regional look; it does nothing.
class CHINA_HideObj : public engine::Component {
public:
    static void Describe(engine::Fields<CHINA_HideObj>& f) { f.Base<engine::Component>(); }
};
