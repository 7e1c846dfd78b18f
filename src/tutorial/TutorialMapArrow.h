#pragma once
// TutorialMapArrow: a pointer arrow standing in the game world (on the
// campaign map, say) rather than on the screen. It hides itself when made
// and shows only while a map-arrow step points with it.

#include "engine/core/Component.h"

namespace Qirv::Localization {
class LocalTextRich;
}

class TutorialMapArrow : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialMapArrow>& f);
    static TutorialMapArrow* Default();

    /// The arrow's label (a world text with its phrase), may be absent.
    engine::Ref<Qirv::Localization::LocalTextRich> txtLabel;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TutorialMapArrow> _default;
};
