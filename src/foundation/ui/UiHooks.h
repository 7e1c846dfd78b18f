#pragma once
// The calls the foundation's widgets make into modules connected later:
// higher layers (the chest information display) and the text and tween
// modules of this library once they are linked in. Each hook starts with a
// plain behaviour so that the widgets work on their own.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Qirv::UI {

struct UiHooks {
    /// Gives a label object its phrase key and arguments. Until localisation
    /// is connected the first text element shows the key with "{0}", "{1}",
    /// ... filled from the arguments.
    static std::function<void(engine::Object* label, const std::string& phrase, const std::vector<std::string>& args)>
        setPhrase;
    /// Rewinds, rebuilds and plays the move tween carried by `object` or its
    /// children; false when it carries none.
    static std::function<bool(engine::Object* object)> replayTween;
    /// Hides the chest information shown now, when there is one.
    static std::function<void()> hideChestInfo;

    /// The default phrase setter.
    static void ShowPhraseAsWritten(engine::Object* label, const std::string& phrase,
                                    const std::vector<std::string>& args);
    /// Puts every hook back to its plain behaviour.
    static void Reset();
};

}  // namespace Qirv::UI
