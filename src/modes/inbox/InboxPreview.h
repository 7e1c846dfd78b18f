#pragma once
// InboxPreview: the developer's show-case of the player-against-player
// screens that no flow of the game opens: the battle-log inbox with logs
// of its own, the scouting question, the opponent header, the league
// rewards, the campaign stage window (open and locked) and the star-chest
// trial. Each opens with sample data from the scene and closes by its own
// control or by the back key, the battle's details before the inbox under
// them; nothing here touches the player's records.

#include <string>
#include <vector>

#include "data/assets/StageData_Editor.h"
#include "data/master/Chests.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "navigation/DpadKey.h"
#include "navigation/KeyInput.h"

class InboxUI;
class RaidRewardHud;
class TestAnimation;

class InboxPreview : public engine::Component, public DpadInput::IKeyInputListener {
public:
    static void Describe(engine::Fields<InboxPreview>& f);

    /// One sample battle log.
    struct Log {
        static void Describe(engine::Fields<Log>& f);
        bool win = false;
        bool defence = false;
        std::string name;
        int gloryPoint = 0;
        int level = 1;
        int64_t secondsAgo = 0;
        int gold = 0, food = 0, steel = 0, glory = 0;
        float casualties = 0;
        bool operator==(const Log&) const = default;
    };

    void OpenInbox();
    void OpenScout();
    void ShowRaidHeader();
    void OpenLeague();
    void OpenStage();
    void OpenLockedStage();
    void AddStar();

    /// The back key closes the open battle details, else the open inbox;
    /// with neither open it goes on to the scene's controller, which puts
    /// the top pop-up away. Heard before the focus and the controller.
    int KeyInputPriority() const override { return 2; }
    bool OnKeyPressed(DpadInput::DpadKey key) override;

    /// What the last scouting question answered: "", "yes" or "no".
    const std::string& ScoutAnswer() const { return _scoutAnswer; }

    engine::Ref<engine::Template> inboxRef;
    engine::Ref<engine::Template> scoutRef;
    engine::Ref<engine::Template> leagueRef;
    engine::Ref<engine::Template> stageRef;
    engine::Ref<RaidRewardHud> raidHeader;
    engine::Ref<TestAnimation> starTrial;
    engine::Ref<engine::Text> answerText;
    std::vector<Log> logs;
    std::string opponentName;
    int opponentLevel = 1;
    int opponentGloryPoint = 0;
    int winGp = 0, loseGp = 0;
    std::string leagueName;
    int leagueIndex = 0;
    std::vector<engine::Ref<ChestInfoGroupAsset>> battleChests;
    std::vector<engine::Ref<ChestInfoGroupAsset>> defenceChests;
    engine::Ref<StageData_Editor> stage;
    /// The phrase of the stage's name.
    std::string stageName;
    engine::Ref<engine::Sprite> stagePicture;
    int stageScore = 1;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStage(bool unlocked);

    std::string _scoutAnswer;
    engine::Ref<InboxUI> _inbox;
    DpadInput::KeyInputSubscription _keys;
};
