#pragma once
// QuestsPreview: the developer's show-case of the quest panel, off the
// game's road. Quests and counters come only from a back end, so it puts a
// day's worth of them into the player's records in memory (three quests:
// one done, one under way, one empty slot; a video left, the free points
// spent, the next quest due), raises a player of its own to a level that
// reaches the first deed, fills the quest chest and slides the panel in.
// Its language field shows the panel in another language.

#include <string>

#include "economy/quests/Sidebar_Quest.h"
#include "engine/core/Component.h"

class QuestsPreview : public engine::Component {
public:
    static void Describe(engine::Fields<QuestsPreview>& f);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowPanel();

    engine::Ref<Sidebar_Quest> panel;
    int playerLevel = 3;
    int chestPoints = 260;
    std::string language;
};
