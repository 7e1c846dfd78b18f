// The information pop-ups from their shipped templates: the level-up's
// timing, its reward numbers and its callback before it goes; the card
// kinds; the name's length rule; and which news pictures are fetched.
#include "../SceneFixture.h"

#include <fstream>
#include <iterator>

#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/localization/LocalBehaviour.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/DpadItem.h"
#include "scenes/BaseController.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/hud/ResourceBar.h"
#include "scenes/info/InfoTypes.h"
#include "scenes/info/Popup_Levelup.h"
#include "scenes/info/Popup_Narrative.h"
#include "scenes/info/Popup_News.h"
#include "scenes/info/Popup_TypeInfo.h"
#include "scenes/widgets/WidgetTypes.h"

using namespace scenetest;

namespace {

// Runs each test in a plain City scene with the data, HUD, widget and info types registered, so
// that the shipped pop-up templates can be instantiated by path.
struct InfoPopups : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterHudTypes();
        RegisterWidgetTypes();
        RegisterInfoTypes();
        // The table entry and the scene's builder must both be in place before Load("City") looks
        // for them.
        UseTable({{SceneType::City, "City"}});
        scenes["City"] = [](engine::World& w) { PlainScene(w); };
        Load("City");
        // The bundle of the test before is gone with its resources.
        CardAsset::Cache().Reset();
        // Starts loading; the cards are not there at once, so a test that needs the bundle runs a
        // few frames first.
        CardAsset::Cache().Load();
    }
    void TearDown() override {
        // The default player is reached through the class and not through the fixture, so it is
        // cleared here to keep one test's player out of the next.
        Player::ClearDefaultData(true);
        SceneFixture::TearDown();
    }
    static RewardItemData Reward(const char* id, int qty) {
        RewardItemData r;
        r.Id = id;
        r.Qty = qty;
        return r;
    }
    // Gives null both when the template cannot be instantiated and when its root object lacks the
    // component.
    template <class T>
    T* Open(const char* templ) {
        Object* made = engine::Instantiate(templ);
        return made ? made->GetComponent<T>() : nullptr;
    }
    // Runs at 30 frames a second and rounds to the nearest frame: 0.8 s gives 24 frames.
    void Seconds(double s) { Frames(int(s * 30 + 0.5)); }
};

}  // namespace

TEST_F(InfoPopups, ACounterOfACardShowsThatCardsIcon) {
    Frames(2);  // the card bundle comes in
    ASSERT_NE(CardAsset::Cache().Bundle(), nullptr);
    auto* bar = world->CreateObject("Counter")->AddComponent<ResourceBar>();
    auto* icon = world->CreateObject("Icon", bar->GetObject())->AddComponent<engine::Image>();
    bar->imgIcon = engine::Ref<engine::Image>(icon);
    bar->resId = "Card.Bowman";
    // The icon is looked up from resId when this is called, so the id has to be set first and the
    // call repeated after a change.
    bar->SetupIconResource();
    CardAsset* card = CardAsset::Load("Card.Bowman");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->CardIcon(), nullptr);
    EXPECT_EQ(icon->GetSprite(), card->CardIcon());

    // An id the card bundle does not hold leaves the icon as it was.
    bar->resId = "Card.Nobody";
    bar->SetupIconResource();
    EXPECT_EQ(icon->GetSprite(), card->CardIcon());
}

TEST_F(InfoPopups, LevelUpRevealsItsRewardsInTurnAndOnlyThenMayClose) {
    int called = 0;
    // The third reward names no existing card, so four rewards must give three cards. The last
    // argument is the level shown.
    Popup_Levelup* popup = Popup_Levelup::Show([&] { ++called; },
                                               {Reward("Card.Swordsman", 3), Reward("Resource.Gold", 500),
                                                Reward("Nothing.Such", 1), Reward("Card.Longbowman", 1)},
                                               2);
    ASSERT_NE(popup, nullptr);
    engine::Button* close = popup->CloseButton();
    ASSERT_NE(close, nullptr);
    Frames(1);
    EXPECT_FALSE(close->Interactable());
    Object* badge = popup->GetObject()->Find("Frame/Body/Badge");
    EXPECT_FALSE(badge->ActiveSelf());
    Seconds(0.8);
    EXPECT_TRUE(badge->ActiveSelf()) << "the badge after 0.75 s";
    EXPECT_TRUE(popup->RewardCards().empty());
    // The template shows the army line: 0.9 s to it, 1.2 s more to the rewards.
    Seconds(2.15);
    // All three cards exist as soon as the reward stage begins, about 2.85 s in; the 0.4 s per
    // card is spent revealing them.
    ASSERT_EQ(popup->RewardCards().size(), 3u) << "a reward without a card asset shows no card";
    EXPECT_EQ(popup->RewardCards()[0]->Find("txtNumber")->GetComponent<engine::Text>()->GetText(), "x3");
    EXPECT_EQ(popup->RewardCards()[1]->Find("txtNumber")->GetComponent<engine::Text>()->GetText(), "+500");
    // Three cards at 0.4 s, then a second more.
    Seconds(1.1);
    EXPECT_FALSE(close->Interactable());
    // The stages add up to 0.75 + 0.9 + 1.2 + 3 x 0.4 + 1 = 5.05 s. The check before this stands
    // at about 4.1 s and the one after it at about 5.4 s, one on either side.
    Seconds(1.3);
    EXPECT_TRUE(close->Interactable());
    popup->Close();
    // No frame runs between Close and this check, so the callback has to be called from within
    // Close itself.
    EXPECT_EQ(called, 1) << "the callback runs as it closes";
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(InfoPopups, LevelUpWithoutTheArmyLineShowsThePlayersNextLevelAndGoesStraightToTheRewards) {
    Player* player = Player::Create("DefaultPlayer");
    auto profile = std::make_shared<ProfileData>();
    profile->SetLevel(4);
    player->Data().Set("Profile.Default", profile);
    // The profile is stored in the player's data and also made the current one; its level 4 is
    // where the expected 5 comes from.
    player->SetProfile(profile);
    // A level of -1 asks for the player's next level. The null callback also checks that closing
    // works with nobody to tell.
    Popup_Levelup* popup = Popup_Levelup::Show(nullptr, {Reward("Card.Swordsman", 1)}, -1);
    ASSERT_NE(popup, nullptr);
    const engine::TypeInfo* type = popup->Type();
    // Walks from the pop-up's own type up through its bases, since the field may be declared in
    // any of them. ToDeclaring adjusts the pointer to the type that declares it before the flag is
    // written. This happens before the first frame, ahead of the timed stages.
    for (const engine::TypeInfo* t = type; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == "_showStats")
                *static_cast<bool*>(f.at(type->ToDeclaring(type->fromHandle(popup), t))) = false;
    Frames(1);
    EXPECT_EQ(popup->Level(), 5);
    EXPECT_EQ(popup->GetObject()->Find("Frame/Body/Badge/Level")->GetComponent<engine::Text>()->GetText(), "5");
    // 0.75 s to the badge, then 1.2 s to the rewards, and the army line never shows.
    Seconds(1.85);
    EXPECT_TRUE(popup->RewardCards().empty());
    Seconds(0.2);
    EXPECT_EQ(popup->RewardCards().size(), 1u);
    EXPECT_FALSE(popup->GetObject()->Find("Frame/Body/Army")->ActiveSelf());
    popup->Close();
    Frames(1);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(InfoPopups, RewardNumbersReadByKind) {
    struct Case {
        const char* id;
        int qty;
        const char* shown;
    } cases[] = {{"Card.Swordsman", 3, "x3"}, {"Resource.Gold", 500, "+500"}, {"Chest.Wood.1", 2, "2"}};
    // Called on the class, with no pop-up open. Cards read as a count, resources as a gain, and
    // other ids as the bare number.
    for (const Case& c : cases) EXPECT_EQ(Popup_Levelup::QuantityText(Reward(c.id, c.qty)), c.shown) << c.id;
}

TEST_F(InfoPopups, EachCardKindHasItsOwnTextsAndAnUnknownOneNone) {
    std::string seen;
    for (const char* kind : {"Inf", "Skr", "Cav", "General", "Advisor", "Magic"}) {
        auto* popup = Open<Popup_TypeInfo>("Popup/Popup_TypeInfo");
        ASSERT_NE(popup, nullptr);
        popup->Show(kind);
        EXPECT_FALSE(popup->TitleKey().empty()) << kind;
        // seen holds the key of the kind just before, so this tells neighbours in the list apart,
        // not all pairs.
        EXPECT_NE(popup->TitleKey(), seen) << kind;
        EXPECT_NE(popup->Player()->clip, nullptr) << kind;
        seen = popup->TitleKey();
        // The clip is assigned by Show, but playing is checked after two frames have given the
        // player time to begin.
        Frames(2);
        EXPECT_TRUE(popup->Player()->isPlaying()) << kind;
        popup->Close();
        Frames(1);
    }
    auto* popup = Open<Popup_TypeInfo>("Popup/Popup_TypeInfo");
    // An unknown kind leaves both texts and the clip empty, and the frames that follow must run
    // without logging a fault.
    popup->Show("Dragon");
    EXPECT_EQ(popup->TitleKey(), "");
    EXPECT_EQ(popup->DescKey(), "");
    EXPECT_EQ(popup->Player()->clip, nullptr);
    Frames(3);
    popup->Close();
    Frames(1);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(InfoPopups, ANameNeedsMoreThanFiveCharacters) {
    auto* popup = Open<Popup_Name>("Popup/Popup_Name");
    ASSERT_NE(popup, nullptr);
    // A list rather than a flag, so that a second call of the callback would show up as well.
    std::vector<std::string> taken;
    popup->Show([&](std::string name) { taken.push_back(name); });
    Frames(1);
    popup->Input()->SetText("Arden");
    popup->OnButtonDoneLick();
    EXPECT_TRUE(taken.empty()) << "five characters are refused";
    // After a refusal the field must stay editable so the player can try again; an accepted name
    // locks it.
    EXPECT_TRUE(popup->Input()->Interactable());
    popup->Input()->SetText("Ardenn");
    popup->OnButtonDoneLick();
    EXPECT_EQ(taken, std::vector<std::string>{"Ardenn"});
    EXPECT_FALSE(popup->Input()->Interactable());
}

// The remote's frame is as large as the focus item; each name field's item
// must span its whole field, in either script, not a small square in it.
TEST_F(InfoPopups, TheRemotesFrameSpansEachNameField) {
    auto* popup = Open<Popup_Name>("Popup/Popup_Name");
    ASSERT_NE(popup, nullptr);
    for (const char* path : {"Frame/Body/Name", "Frame/Body/NamePersian"}) {
        SCOPED_TRACE(path);
        Object* field = popup->GetObject()->Find(path);
        ASSERT_NE(field, nullptr);
        // Either field may be inactive, so it is switched on and given a frame before its item is
        // measured.
        field->SetActive(true);
        Frames(1);
        auto* item = field->GetComponent<DpadInput::DpadItem>();
        ASSERT_NE(item, nullptr);
        // The item's size is in world units and the field's in pixels, so the first is scaled
        // before the two are compared, with one pixel of tolerance.
        const glm::vec2 framed = item->Size() * DpadInput::DpadInputUtils::kReferencePixelsPerUnit;
        const glm::vec2 drawn = field->GetTransform()->Size();
        EXPECT_NEAR(framed.x, drawn.x, 1);
        EXPECT_NEAR(framed.y, drawn.y, 1);
    }
}

TEST_F(InfoPopups, AnOverlayPopupOffTheStackStillTellsItsListenersAndHandsBackTheHud) {
    auto* hud = dynamic_cast<FakeHud*>(HudDisplay::Current());
    ASSERT_NE(hud, nullptr);
    std::vector<Popup*> closing;
    // The listener captures a local list, so it is removed by its id before the test ends;
    // otherwise a later pop-up would write to a list that is gone.
    auto id = Popup::OnClosingPopup().Add([&](Popup* p) { closing.push_back(p); });
    Popup_Narrative* narrative = Popup_Narrative::Create("tutorial.title", "tutorial.text");
    ASSERT_NE(narrative, nullptr);
    // A reference that turns false once the object is destroyed. The raw pointer is compared by
    // address after that and not followed.
    engine::Ref<Popup_Narrative> alive(narrative);
    Frames(1);
    EXPECT_EQ(Popup::Top(), nullptr) << "the narrative stays off the stack";
    // Set to something other than the normal flag, so that the HUD's return can be told from no
    // change at all.
    hud->shown = MainHudDisplayFlag::Hidden;
    narrative->Close();
    Frames(1);
    Popup::OnClosingPopup().Remove(id);
    EXPECT_EQ(closing, std::vector<Popup*>{narrative});
    EXPECT_EQ(hud->shown, hud->normal) << "with nothing on the stack the scene's own HUD returns";
    EXPECT_FALSE(alive);
}

TEST_F(InfoPopups, OnlyWebAddressesAreFetched) {
    struct Case {
        const char* url;
        bool fetched;
    } cases[] = {{"http://news.example/a.png", true},
                 {"HTTPS://news.example/a.png", true},
                 {"file:///etc/passwd", false},
                 {"ftp://news.example/a.png", false},
                 {"http:///a.png", false},
                 {"news.example/a.png", false},
                 {"", false},
                 {"javascript:alert(1)", false}};
    for (const Case& c : cases) EXPECT_EQ(NewsItemUI::IsFetchable(c.url), c.fetched) << c.url;
}

TEST_F(InfoPopups, NewsShowTextAndNothingForAPictureThatCannotBeHad) {
    auto* news = Open<Popup_News>("Popup/Popup_News");
    ASSERT_NE(news, nullptr);
    // One entry has text alone, one has an address that is not fetched, and one is empty. All
    // three still get an item in the list.
    Popup_News::NewsItemData text, local, none;
    text._text = "The fair opens.";
    local._imgUrl = "file:///etc/hostname";
    news->Show({text, local, none});
    Frames(2);
    ASSERT_EQ(news->Items().size(), 3u);
    EXPECT_TRUE(news->Items()[0]->GetObject()->Find("Text")->ActiveSelf());
    EXPECT_FALSE(news->Items()[1]->GetObject()->Find("Image")->ActiveSelf()) << "not fetched, not shown";
    EXPECT_FALSE(news->Items()[2]->GetObject()->Find("Text")->ActiveSelf());
    EXPECT_FALSE(news->Items()[2]->GetObject()->Find("Image")->ActiveSelf());
    // A download that is no picture shows nothing either.
    EXPECT_FALSE(news->Items()[1]->ShowDownloaded("<html>not found</html>"));
    EXPECT_EQ(news->Items()[1]->GetObject()->Find("Image")->GetComponent<engine::Image>()->GetSprite(), nullptr);
    // A picture fills the entry's image whole, pinned at its lower left.
    std::ifstream file(engine::Resources::PathOf("art/ui/anchor.png"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. The file is opened as binary so that the picture's bytes arrive unchanged.
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened gives an empty string, so this stops the test here instead
    // of at the decoding below.
    ASSERT_FALSE(png.empty());
    ASSERT_TRUE(news->Items()[1]->ShowDownloaded(png));
    engine::Sprite* shown = news->Items()[1]->GetObject()->Find("Image")->GetComponent<engine::Image>()->GetSprite();
    ASSERT_NE(shown, nullptr);
    // A pivot of (0, 0) is the lower left corner, and the rect starting at x = 0 shows that the
    // picture is not cut on that side.
    EXPECT_EQ(shown->pivot, glm::vec2(0, 0));
    EXPECT_EQ(shown->rect.x, 0);
    EXPECT_GT(shown->rect.width, 0);
    news->Close();
    Frames(2);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}
