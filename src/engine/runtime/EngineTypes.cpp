/*
 * Registers the engine's types and a few content rules in one pass that runs once per process.
 * Component types that lay out by rectangle are also collected in an array and reported to
 * ContentHooks, so a type's place in the list matters. Interface types are delegated to
 * RegisterUiTypes, and sound files get their loaders at the end. PNG loaders are not part of this:
 * SpriteLoaders::Register adds them.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ContentSizeFitter.h"
#include "engine/render/GridLayout.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutElement.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call returns at once. It is a plain bool, so two threads
    // must not make the first call together.
    done = true;
    // Objects and assets
    Register<Component>();
    Register<Transform>();
    Register<Texture>();
    Register<Sprite>();
    Register<Font>();
    Register<AudioClip>();
    Register<Template>();
    Register<TextAsset>();
    Register<SceneAsset>();
    // Drawing and layout; these place their objects by rectangles.
    Register<Camera>();
    // Camera and SpriteRenderer stay out of the array below, so they are not reported as rectangle
    // components.
    Register<SpriteRenderer>();
    // A braced list is evaluated left to right, so Graphic is registered before the entries after
    // it. A new component that needs a rectangle belongs in this array; registering it elsewhere
    // would skip the loop below.
    const TypeInfo* rects[] = {
        Register<Graphic>(),          Register<Canvas>(),       Register<CanvasGroup>(),      Register<Image>(),
        Register<RawImage>(),         Register<RectMask>(),     Register<Text>(),             Register<LayoutGroup>(),
        Register<HorizontalLayout>(), Register<VerticalLayout>(), Register<GridLayout>(),
        Register<ContentSizeFitter>(), Register<LayoutElement>(),
    };
    for (const TypeInfo* t : rects) ContentHooks::AddRectComponent(t);
    // The art folder's tables (palette, nine-slice borders, rigs) have readers of their own.
    ContentHooks::AddOwnFormat("art/");
    // Animation
    Register<AnimationClip>();
    Register<AnimatorController>();
    Register<Animator>();
    Register<ParticleSystem>();
    Register<TrailRenderer>();
    Register<PlayableDirector>();
    Register<SkeletonAnimation>();
    Register<VideoPlayer>();
    // Interaction and sound
    RegisterUiTypes();
    Register<AudioSource>();
    AudioSystem::RegisterLoaders();
}

}  // namespace engine
