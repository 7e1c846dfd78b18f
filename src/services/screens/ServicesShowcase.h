#pragma once
// ServicesShowcase: the developer board of the online services' screens.
// One button opens the rating prompt, another the server list; a line
// tells whether the rating prompt may still be offered. A build whose
// content lists no servers gets the board's sample list for the run, so
// that the list has rows to show.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/localization/LocalBehaviour.h"

class ServicesShowcase : public engine::Component {
public:
    static void Describe(engine::Fields<ServicesShowcase>& f);

    static constexpr const char* kRatingOpen = "services.showcase.rating_open";
    static constexpr const char* kRatingDone = "services.showcase.rating_done";

    void OpenRating();
    void OpenServerList();

    std::vector<std::string> sampleTitleIds;
    engine::Ref<Qirv::Localization::LocalBehaviour> ratingState;

protected:
    void Start() override;
    void Update() override;

private:
    bool _shownDone = false;
    bool _shownOnce = false;
};
