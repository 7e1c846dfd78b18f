#pragma once
// TutorialPreview: the stand-in controller of a developer's scene that
// plays scripted tutorials off the game's road. It gives the scene a
// player of its own, never saved (the new game's records), and loads the
// card bundle that card lists read.

#include "engine/core/Component.h"

class TutorialPreview : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialPreview>& f);

protected:
    void Awake() override;
};
