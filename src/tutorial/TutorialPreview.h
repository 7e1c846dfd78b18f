#pragma once
// TutorialPreview: the controller of a developer's scene that plays
// scripted tutorials off the game's road. It gives the scene a player of
// its own, never saved (the new game's records), and opens the card,
// character and campaign bundles that card lists, battles and the map
// read, as the city would.

#include "scenes/BaseController.h"

class TutorialPreview : public BaseController {
public:
    static void Describe(engine::Fields<TutorialPreview>& f);

protected:
    void OnAwake(const BundlePtr& bundle) override;
};
