#include "engine/runtime/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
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

namespace engine {

void RegisterEngineTypes() {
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
    // Drawing and layout
    Register<Camera>();
    Register<Canvas>();
    Register<CanvasGroup>();
    Register<SpriteRenderer>();
    Register<Image>();
    Register<RawImage>();
    Register<RectMask>();
    Register<Text>();
    Register<HorizontalLayout>();
    Register<VerticalLayout>();
    Register<GridLayout>();
    Register<ContentSizeFitter>();
    Register<LayoutElement>();
    // Interaction and sound
    Register<EventSystem>();
    Register<Button>();
    Register<Toggle>();
    Register<ToggleGroup>();
    Register<Slider>();
    Register<InputField>();
    Register<Dropdown>();
    Register<ScrollRect>();
    Register<AudioSource>();
    AudioSystem::RegisterLoaders();
}

}  // namespace engine
