#pragma once
// BaseController: the one controller every scene holds. It makes itself
// the running controller when it wakes, takes the bundle of the change
// that loaded its scene, starts the scene's music, answers the back key
// (an open tip first, then the top pop-up, then its own hook) and hears
// when its preferred screen layer attaches. Subclasses override the On... hooks only.
//
// Every scene change of the game goes through LoadScene: animated, the
// transition cover closes first and the scene is pushed once the screen is
// covered; the next scene's controller opens the cover again when it is
// ready. A change to a type without a scene row is dropped, and so is going
// back when no scene was left behind; when the cover was closed for it, the
// cover is opened again so the game stays playable.

#include "data/catalogue/SceneType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/sound/AudioAsset.h"
#include "navigation/DpadKey.h"
#include "scenes/BundleData.h"

class Layer;
class SceneStackManager;

class BaseController : public engine::Component, public DpadInput::IKeyInputListener {
public:
    static void Describe(engine::Fields<BaseController>& f);

    /// The controller of the scene that woke last; null before the first
    /// one and once it is gone.
    static BaseController* Controller() { return _current.Get(); }

    void LoadScene(SceneType type, bool animated, BundlePtr bundle);
    void BackScene() { OnBackScene(); }
    /// The back action: it puts an open tip away, else the top pop-up
    /// takes it when there is one.
    void BackPressed();
    /// Closes the cover, then goes back to the scene left last.
    void PopScene();
    bool HasBackScene() const;
    /// The controller hears of the first layer of class T (or one derived from it).
    template <class T>
    void SetPreferredLayerType() {
        _preferredLayerType = engine::TypeOf<T>();
    }
    void SetPreferredLayerType(const engine::TypeInfo* type) { _preferredLayerType = type; }
    const engine::TypeInfo* PreferredLayerType() const { return _preferredLayerType; }
    /// Called by every layer when it attaches.
    void NotifyLayerLoaded(Layer* layer);

protected:
    /// The scene's music, played looping from its first frame.
    engine::Ref<Qirv::Sound::AudioAsset> _musicBG;

public:
    /// Keep the gesture library's pointer handling instead of the standard one.
    bool useGestureInput = false;

    // The remote's keys.
    int KeyInputPriority() const override { return 0; }
    bool OnKeyPressed(DpadInput::DpadKey key) override;

    virtual void ShowMainPopup() {}

protected:
    virtual void OnAwake(const BundlePtr& bundle) { (void)bundle; }
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroying() {}
    virtual void OnPreferredLayerLoaded(Layer* layer) { (void)layer; }
    /// Leave this scene for its parent; subclasses load the parent explicitly.
    virtual void OnBackScene() {}
    virtual void OnBackPressed() { OnBackScene(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    SceneStackManager* _sceneStackManager = nullptr;
    const engine::TypeInfo* _preferredLayerType = nullptr;

private:
    /// Keeps the pointer handling the scene asked for (see InputModules.h).
    engine::Routine DelayCheckTouch();

    static inline engine::Ref<BaseController> _current;
};

/// The archery scene's controller: the base behaviour alone.
class ArcherySceneController : public BaseController {
public:
    static void Describe(engine::Fields<ArcherySceneController>& f) { f.Base<BaseController>(); }
};
