#pragma once
// The conquest's show-case, a developer's scene off the game's road. The
// back end is the only source of conquest records, so this scene continues
// the saved game (a new one when there is none) as the loading screen's
// Continue does, puts the records written in the scene into the player's
// data in memory (never saved) and opens the conquest map on its button.

#include <string>
#include <vector>

#include "scenes/BaseController.h"

class ConquerPreview : public BaseController {
public:
    static void Describe(engine::Fields<ConquerPreview>& f);

    /// Puts each record (a conquest record as the back end writes it) under
    /// "Conquer.1.Stage." + its place in the list.
    void Supply();
    void OpenConquest();

    std::vector<std::string> records;

protected:
    void OnStart() override;
};
