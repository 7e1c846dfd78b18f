#pragma once
// The calls the foundation's widgets make into other modules: the localized
// text and the move tween of this library, and the chest information display
// and the screens' tagged places of higher layers, which connect themselves
// at start-up. Tests put in their own.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Qirv::UI {

struct UiHooks {
    /// Gives a label object its phrase key and arguments: through its
    /// localized text, or, without one, straight into its first text element.
    static std::function<void(engine::Object* label, const std::string& phrase, const std::vector<std::string>& args)>
        setPhrase;
    /// Rewinds, rebuilds and plays the move tween carried by `object` or its
    /// children; false when it carries none.
    static std::function<bool(engine::Object* object)> replayTween;
    /// Hides the chest information shown now; nothing until the layer that shows it connects.
    static std::function<void()> hideChestInfo;
    /// The rectangle tagged `tag` that a screen keeps now for something
    /// passing over it (the topmost window's, else the scene's), or null;
    /// none until the screens' layer connects.
    static std::function<engine::Object*(std::string_view tag)> taggedPlace;

    /// The default phrase setter.
    static void ShowPhrase(engine::Object* label, const std::string& phrase, const std::vector<std::string>& args);
    /// The default tween replay: rewind, discard, build afresh and play.
    static bool ReplayMove(engine::Object* object);
    /// A text element without localisation shows the key, "{0}", "{1}", ... filled in.
    static void ShowPhraseAsWritten(engine::Object* label, const std::string& phrase,
                                    const std::vector<std::string>& args);
    /// Puts every hook back to its plain behaviour.
    static void Reset();
};

}  // namespace Qirv::UI
