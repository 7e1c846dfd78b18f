// The deeds' notices follow the player from scene to scene: they stand in
// their own place unless the scene holds a rectangle for them, and come
// back to it in the next scene that holds none.
#include "../../scenes/SceneFixture.h"

#include "economy/quests/QuestTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace scenetest;

namespace {

struct Place {
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Place& p) {
    return os << "anchors (" << p.anchorMin.x << "," << p.anchorMin.y << ")-(" << p.anchorMax.x << "," << p.anchorMax.y
              << ") pivot (" << p.pivot.x << "," << p.pivot.y << ") at (" << p.position.x << "," << p.position.y
              << ") size (" << p.size.x << "," << p.size.y << ")";
}
Place Of(const engine::Object* o) {
    const engine::Transform* t = o->GetTransform();
    return {t->AnchorMin(), t->AnchorMax(), t->Pivot(), t->AnchoredPosition(), t->SizeDelta()};
}

struct NoticeSpotTest : SceneFixture {};

TEST_F(NoticeSpotTest, TheListTakesTheScenesRectangleAndGoesHomeWithoutOne) {
    RegisterQuestTypes();
    const Place battle{{0, 1}, {0, 1}, {0, 1}, {24, -186}, {380, 84}};
    scenes["Plain"] = [](engine::World& w) { w.FinishBuilding(Stage(w)); };
    scenes["Battle"] = [&battle](engine::World& w) {
        Object* canvas = Stage(w);
        Object* spot = w.CreateUnbuilt("DeedNotices", canvas);
        spot->SetTag("DeedNotices");
        engine::Transform* t = spot->GetTransform();
        t->SetIsRect(true);
        t->SetAnchors(battle.anchorMin, battle.anchorMax);
        t->SetPivot(battle.pivot);
        t->SetAnchoredPosition(battle.position);
        t->SetSizeDelta(battle.size);
        w.FinishBuilding(canvas);
    };
    Load("Plain");
    // The run's notices, kept from scene to scene as the city keeps them.
    Object* notices = engine::Instantiate("Quests/AchievementNotices");
    ASSERT_NE(notices, nullptr);
    Object::DontDestroyOnLoad(notices);
    Object* list = notices->Find("List");
    ASSERT_NE(list, nullptr);
    const Place home = Of(list);
    ASSERT_NE(home, battle);

    Load("Battle");
    EXPECT_EQ(Of(list), battle);
    Load("Plain");
    EXPECT_EQ(Of(list), home) << "back in a scene without a rectangle for it";
    Load("Battle");
    EXPECT_EQ(Of(list), battle) << "and again the next time";
}

}  // namespace
