#pragma once
// ResearchPreview: the developer's show-case of the research screens, a
// scene off the game's road. It gives the player (one of its own when the
// game has none) the tech levels and research slots it lists, so that the
// research screen shows a research under way and a free slot, and opens on
// its buttons the research screen, a tech's upgrade pop-up and the result
// of a finished research, which the game itself reaches only through the
// server.

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"

class ResearchPreview : public engine::Component {
public:
    static void Describe(engine::Fields<ResearchPreview>& f);

    struct Tech {
        std::string techId;
        int level = 0;
        static void Describe(engine::Fields<Tech>& f);
        bool operator==(const Tech&) const = default;
    };
    struct Slot {
        std::string slotId, techId;
        double minutesDone = 0, minutesLeft = 0;
        static void Describe(engine::Fields<Slot>& f);
        bool operator==(const Slot&) const = default;
    };

    void OpenResearch();
    void OpenTech();
    void ShowResult();

    std::vector<Tech> techs;
    std::vector<Slot> slots;
    int playerLevel = 1, gold = 0;
    /// The tech the upgrade pop-up and the result show.
    std::string techId;
    engine::Ref<engine::Template> researchRef;

protected:
    void Start() override;
};
