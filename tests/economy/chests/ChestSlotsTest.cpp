// The chest slots, the caravan's path and the single-reward pop-up's waking close control.
#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "data/records/CaravanSlotData.h"
#include "data/records/LootSlotData.h"
#include "economy/chests/ChestSlots.h"
#include "economy/chests/ChestTypes.h"
#include "economy/chests/Popup_RewardCard.h"
#include "engine/ui/Button.h"
#include "scenes/PopupNode.h"

namespace {

// Adds to the card world a reward pop-up template and one chest family, Chest.Fire, holding the
// single chest Chest.Fire.1. The tests wire the widgets' references by hand instead of loading
// their templates; the pop-up is the exception.
class ChestSlots : public cardtest::CardsTest {
protected:
    void SetUp() override {
        // Has to be filled before CardsTest::SetUp, which mounts the list. The container leads to
        // the group and the group to its chest by path, so the paths and ids here must stay in
        // step.
        extraFiles = {
            {"Chests/Popup_RewardCard.yaml",
             "components:\n  Popup_RewardCard: {butClose: Close}\nchildren:\n  Close: {components: {Image: {}, "
             "Button: {}}}\n"},
            {"ChestInfo_Container.yaml", "type: ChestInfo_Container\nChestGroups: {Chest.Fire: chests/Chest.Fire}\n"},
            {"chests/Chest.Fire.yaml",
             "type: ChestInfoGroupAsset\nChestGroupId: Chest.Fire\nDisplayName: chest.fire.name\n"
             "DisplayDamagedName: chest.fire.damaged\nSkinName: fire\nSkinDamagedName: fire_damaged\n"
             "Data: [chests/Chest.Fire.1]\n"},
            {"chests/Chest.Fire.1.yaml", "type: ChestInfoAsset\nChestId: Chest.Fire.1\nGold: 60\nCardCount: 6\n"},
        };
        CardsTest::SetUp();
        // A flag of its own, apart from the one in CardsTest::SetUp, so the chest types are
        // registered once however many of these tests run.
        static bool registered = false;
        if (!registered) {
            RegisterChestTypes();
            registered = true;
        }
    }
    engine::Text* Label(const char* name, engine::Object* parent) { return Make<engine::Text>(name, parent); }
    // The Button and the TriggerButton share one object, which lets a test go from the trigger to
    // the button's Interactable state through GetComponent.
    Qirv::Tutorial::TriggerButton* OpenButton(engine::Object* parent) {
        engine::Object* o = Obj("Open", parent);
        o->AddComponent<engine::Button>();
        return o->AddComponent<Qirv::Tutorial::TriggerButton>();
    }
};

TEST_F(ChestSlots, ALootSlotShowsItsChestAndKeysOrTheEmptyText) {
    engine::Object* root = Obj("Loot");
    auto* slot = root->AddComponent<LootSlot>();
    slot->btnOpen = engine::Ref<Qirv::Tutorial::TriggerButton>(OpenButton(root));
    slot->txtOpen = engine::Ref<engine::Text>(Label("Keys", root));
    slot->txtEmpty = engine::Ref<engine::Text>(Label("Empty", root));
    slot->imgKey = engine::Ref<engine::Image>(Make<engine::Image>("Key", root));
    slot->chestController = engine::Ref<ChestController>(Make<ChestController>("Chest", root));

    auto record = std::make_shared<LootSlotData>();
    record->ChestId = "Chest.Fire.1";
    record->KeyReq = 3;
    // The record is stored before SetSlotId, because the checks follow that call directly with no
    // frame between: the slot must look up its record and draw itself at once.
    player->Data().Set("Slot.Loot.1", record);
    slot->SetSlotId("Slot.Loot.1");
    EXPECT_TRUE(slot->HasChest());
    EXPECT_EQ(slot->txtOpen->GetText(), "3");
    EXPECT_TRUE(slot->imgKey->GetObject()->ActiveSelf());
    EXPECT_FALSE(slot->txtEmpty->GetObject()->ActiveSelf());
    EXPECT_EQ(slot->chestController->CurrentChestId(), "Chest.Fire.1");
    EXPECT_TRUE(slot->btnOpen->GetObject()->GetComponent<engine::Button>()->Interactable());

    // Changes the stored record in place, without another Set. The slot must read the record anew
    // in RefreshUI and treat an empty ChestId as no chest.
    record->ChestId.clear();
    slot->RefreshUI();
    EXPECT_FALSE(slot->HasChest());
    EXPECT_TRUE(slot->txtEmpty->GetObject()->ActiveSelf());
    EXPECT_FALSE(slot->btnOpen->GetObject()->GetComponent<engine::Button>()->Interactable());

    // A missing record must count as an empty slot and must not log a fault, since the fixture
    // turns faults into failures.
    slot->SetSlotId("Slot.Loot.4");  // no record at all
    EXPECT_FALSE(slot->HasChest());
}

TEST_F(ChestSlots, ACaravanSlotShowsItsLossAndRebuildsOnlyAfterAClick) {
    engine::Object* root = Obj("Caravan");
    auto* slot = root->AddComponent<CaravanSlot>();
    auto* trigger = OpenButton(root);
    slot->btnOpen = engine::Ref<Qirv::Tutorial::TriggerButton>(trigger);
    slot->txtOpen = engine::Ref<engine::Text>(Label("Open label", root));
    slot->txtEmpty = engine::Ref<engine::Text>(Label("Empty", root));
    slot->imgDamage = engine::Ref<engine::Object>(Obj("Damage", root));
    // Hidden at the start, so finding it active later proves that the refresh turned it on.
    slot->imgDamage->SetActive(false);
    slot->txtPercentLost = engine::Ref<engine::Text>(Label("Lost", root));
    slot->imgLeague = engine::Ref<engine::Image>(Make<engine::Image>("League", root));
    engine::Object* chest = Obj("Chest", root);
    auto* graphic = chest->AddComponent<ChestAnimation>();
    engine::Object* rig = Obj("Rig", chest);
    graphic->_chestGraphic = engine::Ref<engine::SkeletonAnimation>(rig->AddComponent<engine::SkeletonAnimation>());
    // The chest's own family skins are there too: the caravan's look must not give way to them.
    graphic->skins = {{"Caravan chest", {}}, {"Caravan chest 2", {}}, {"fire", {}}, {"fire_damaged", {}}};
    slot->chestGraphic = engine::Ref<ChestAnimation>(graphic);

    // The caravan's data is handed straight to RefreshUI and is not stored with the player, unlike
    // the loot slot's record. A loss of 0.35 must read as "-35%" and choose the skin "Caravan
    // chest 2".
    CaravanSlotData data;
    data.ChestId = "Chest.Fire.1";
    data.Damaged = 0.35;
    slot->RefreshUI(&data);
    EXPECT_EQ(graphic->CurrentSkin(), "Caravan chest 2");
    // Half a second of frames. The skin is checked both before and after them, because the chest
    // graphic sets a skin of its own late and could replace the caravan's.
    Frames(15);  // past the graphic's start and its delayed skin
    EXPECT_EQ(graphic->CurrentSkin(), "Caravan chest 2") << "the caravan's crate stays a crate";
    EXPECT_TRUE(slot->imgDamage->ActiveSelf());
    EXPECT_EQ(slot->txtPercentLost->GetText(), "-35%");
    EXPECT_TRUE(slot->GraphicBuilt());
    EXPECT_FALSE(slot->imgLeague->GetObject()->ActiveSelf()) << "no league icon to show, no blank square";

    // With no damage the skin would be "Caravan chest", but the graphic counts as built and keeps
    // its look until a click.
    data.Damaged = 0;
    slot->RefreshUI(&data);
    EXPECT_EQ(graphic->CurrentSkin(), "Caravan chest 2") << "a second refresh keeps the built graphic";
    // Raises the click event directly, without going through the Button. The click only marks the
    // graphic as not built; the next RefreshUI picks the skin again from the same data.
    trigger->OnButtonClicked.Invoke();
    EXPECT_FALSE(slot->GraphicBuilt());
    EXPECT_FALSE(slot->imgDamage->ActiveSelf());
    slot->RefreshUI(&data);
    EXPECT_EQ(graphic->CurrentSkin(), "Caravan chest");

    // Null data stands for a slot without a caravan: the empty text shows and the button can't be
    // pressed.
    slot->RefreshUI(nullptr);
    EXPECT_TRUE(slot->txtEmpty->GetObject()->ActiveSelf());
    EXPECT_FALSE(trigger->GetObject()->GetComponent<engine::Button>()->Interactable());
}

TEST_F(ChestSlots, TheCamelWalksTheCurveAsTheSliderMoves) {
    engine::Object* root = Obj("Path");
    auto* slider = root->AddComponent<engine::Slider>();
    slider->maxValue = 10;
    auto* path = root->AddComponent<CaravanPath>();
    // The curve climbs from 0 to 2, so its height differs from its input and a mix-up of the two
    // would show. The start position is off the origin for the same reason: it must be added to
    // the result.
    path->path = engine::AnimationCurve::Linear(0, 0, 1, 2);
    path->scaleX = 100;
    path->scaleY = 10;
    engine::Object* start = Obj("Start");
    start->GetTransform()->SetPosition({5, 1, 0});
    path->startPos = engine::Ref<engine::Transform>(start->GetTransform());
    engine::Object* camel = Obj("Camel");
    path->targetTranform = engine::Ref<engine::Transform>(camel->GetTransform());
    // Lets the path component run a frame before the slider moves.
    Frames(1);
    // 5 of 10 is 0.5 along the path, where the curve gives 1.0. The camel lands at x = 5 + 0.5 *
    // 100 = 55 and y = 1 + 1.0 * 10 = 11, and must be there without another frame.
    slider->SetValue(5);
    glm::vec3 at = camel->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, 5 + 0.5f * 100);
    EXPECT_FLOAT_EQ(at.y, 1 + 1.0f * 10);
}

TEST_F(ChestSlots, TheRewardPopUpsCloseControlWakesAfterTheCardSettles) {
    // The node for pop-ups is put in the world before Create asks for one.
    Make<PopupNode>("Popups");
    Popup_RewardCard* popup = Popup_RewardCard::Create();
    ASSERT_NE(popup, nullptr);
    popup->ShowReward({"Card.Bowman", 2});
    Frames(30);
    EXPECT_FALSE(popup->CloseButton()->Interactable()) << "still asleep after a second";
    // Brings the total to 50 frames, about 1.67 seconds. The control must therefore wake after the
    // first second and no later than this, so a change to the pop-up's delay has to stay within
    // that span or move these counts.
    Frames(20);
    EXPECT_TRUE(popup->CloseButton()->Interactable());
}

}  // namespace
