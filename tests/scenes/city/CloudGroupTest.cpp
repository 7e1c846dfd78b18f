// The city picture's pressable patch: chosen, it notes so in the log; set
// up without the selectable item it listens to, it says what is missing.
#include <algorithm>

#include "../SceneFixture.h"
#include "foundation/ui/SlideViewChild.h"
#include "scenes/city/CityCloudAnimation.h"
#include "scenes/city/CityTypes.h"

using namespace scenetest;

namespace {

struct CloudPatch : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterCityTypes();
    }
    int Lines(std::string_view part) const {
        return int(std::count_if(logged.begin(), logged.end(),
                                 [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

}  // namespace

TEST_F(CloudPatch, ChosenItNotesItAndWithoutItsItemItSaysSo) {
    engine::Object* patch = world->CreateUnbuilt("Patch");
    auto* item = patch->AddComponent<Qirv::UI::SlideViewChild>();
    patch->AddComponent<CloudGroup>();
    world->FinishBuilding(patch);
    Frames(2);
    EXPECT_EQ(Lines("Selected"), 0);
    item->onSelect.Invoke();
    EXPECT_EQ(Lines("Selected"), 1);

    engine::Object* bare = world->CreateUnbuilt("Bare");
    bare->AddComponent<CloudGroup>();
    world->FinishBuilding(bare);
    Frames(2);
    EXPECT_EQ(Lines("Bare: a cloud group needs a slide view child beside it"), 1);
}
