// The remote's card and research screens as shipped, opened over a bare
// scene with the remote's key input and a root focus layer: a held confirm
// raises the focused card or technology, spends exactly its price, writes
// the save a restart reads back, and carries the card's new level into the
// stored army that the next battle is built from, and a raised technology
// into the hit points of the next battle's units; Left and Right switch
// groups only while the card screen is open.
#include "../../engine/render/HiddenDisplay.h"
#include "../../scenes/SceneFixture.h"
#include "../../scenes/ScreenTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "battle/BattleTypes.h"
#include "battle/driver/Battle.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/DataTypes.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/GameUtils_Armies.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "data/economy/TechModel.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/cards/CardTypes.h"
#include "economy/reddots/RedDotTypes.h"
#include "economy/research/ResearchItemUI.h"
#include "economy/research/ResearchTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/ContentSizeFitter.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"
#include "foundation/text/TextRichText.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "navigation/DpadItem_Button.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/KeyInput.h"
#include "navigation/tvbox/Popup_ManageCard_TvBox.h"
#include "navigation/tvbox/Popup_Research_TvBox.h"
#include "navigation/tvbox/Popup_UpgradeCard_TvBox.h"
#include "navigation/tvbox/Popup_UpgradeItem_TvBox.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "navigation/tvbox/UpgradeHoldBar.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/TextDisplays.h"
#include "scenes/widgets/WidgetTypes.h"

using namespace scenetest;
using engine::Key;

namespace {

struct TvScreens : SceneFixture {
    DpadInput::KeyInput* keys = nullptr;
    DpadInput::DpadLayer* root = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        RegisterShippedSceneTypes();
        RegisterCardTypes();
        RegisterRedDotTypes();  // the cards' red dots
        RegisterResearchTypes();
        RegisterStageInfoTypes();
        RegisterCampaignTypes();
        RegisterBattleModeTypes();
        RegisterTvBoxTypes();
        auto fromContent = engine::SceneLoader::Builder();
        world->SetSceneBuilder([this, fromContent](engine::World& w, const std::string& name) {
            if (name != "Screens") return fromContent(w, name);
            BuildScreens(w);
            return true;
        });
        Load("Loading", 3);
        // The card and character bundles, as the game opens them on its way in.
        CardAsset::Cache().Load();
        CharacterAsset::LoadBundle();
        Frames(1);
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        Load("Screens", 2);
        // Entering the town reads the player's technologies.
        DataManagement::Instance()->GetResearchManager()->Initialize();
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        // The bundles belong to this test's content: the next test loads its own.
        CardAsset::Cache().Reset();
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
        SceneFixture::TearDown();
    }

    // A scene with a canvas and pop-up node, the remote's key input and a
    // root layer of ten columns, as the town has.
    void BuildScreens(engine::World& w) {
        Object* canvas = Stage(w);
        w.FinishBuilding(canvas);
        Object* scene = w.CreateUnbuilt("Scene");
        keys = w.CreateObject("Keys", scene)->AddComponent<DpadInput::KeyInput_Editor>();
        Object* layer = w.CreateObject("Root", scene);
        root = layer->AddComponent<DpadInput::DpadLayerRoot_Horizontal>();
        w.CreateObject("Manager", scene)->AddComponent<DpadInput::DpadManager>();
        w.FinishBuilding(scene);
    }

    template <class T>
    T* Open(const char* templateName) {
        engine::Ref<engine::Template> tmpl = engine::Resources::Load<engine::Template>(templateName);
        EXPECT_TRUE(tmpl);
        Object* made = tmpl ? engine::Instantiate(tmpl.Get(), nullptr) : nullptr;
        return made ? made->GetComponent<T>() : nullptr;
    }

    // The remote's research screen, shown and settled.
    Popup_Research_TvBox* ShowResearch() {
        auto* screen = Open<Popup_Research_TvBox>("TvBox/Popup_Research_TvBox");
        if (!screen) return nullptr;
        screen->Show();
        Frames(3);
        return screen;
    }

    void Hold(Key key, double seconds) {
        engine::Input::Scripted().KeyPress(key, seconds);
        Frames(int(seconds * 30) + 3);
    }
    void Press(Key key) { Hold(key, 0); }

    static int Gold() { return Player::Default()->Gold(); }
    static std::shared_ptr<CardProgressData> Card(const std::string& id) {
        return Player::GetData<CardProgressData>(id);
    }
    // The game as a restart finds it: a new player read from the stored save.
    void Restart() {
        Player::ClearDefaultData(false);
        Player::Create("DefaultPlayer")->LoadLocalSave();
        DataManagement::Instance()->GetResearchManager()->Initialize();
    }
};

TEST(UpgradeHoldBar, FillsInHalfASecondAndDrainsInAThird) {
    float w = 0;
    for (int i = 0; i < 14; ++i) w = UpgradeHoldBar::Step(w, true, 1.0f / 30);
    EXPECT_LT(w, UpgradeHoldBar::kFull);
    w = UpgradeHoldBar::Step(w, true, 1.0f / 30);
    EXPECT_FLOAT_EQ(w, UpgradeHoldBar::kFull);
    EXPECT_FLOAT_EQ(UpgradeHoldBar::Step(w, true, 1.0f), UpgradeHoldBar::kFull);
    for (int i = 0; i < 9; ++i) w = UpgradeHoldBar::Step(w, false, 1.0f / 30);
    EXPECT_GT(w, 0);
    EXPECT_FLOAT_EQ(UpgradeHoldBar::Step(w, false, 1.0f / 30), 0);
}

TEST_F(TvScreens, HoldingConfirmRaisesTheCardForItsPriceAndTheSaveAndArmyKeepIt) {
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    // The owned card leads its group and takes the focus first.
    ASSERT_NE(screen->CurrentCard(), nullptr);
    EXPECT_EQ(screen->CurrentCard()->CardId(), "Card.Swordsman");
    ASSERT_TRUE(screen->UpgradePanel()->CanUpgrade());

    const int gold = Gold();
    const int copies = Card("Card.Swordsman")->Qty;
    CardUpgradeData* next = screen->CurrentCard()->Data()->GetNextLevelData();
    ASSERT_NE(next, nullptr);

    // Let go early: the bar drains and nothing is spent.
    Hold(Key::Enter, 0.3);
    EXPECT_EQ(Card("Card.Swordsman")->Lvl, 1);
    Frames(12);
    EXPECT_FLOAT_EQ(screen->BarWidth(), 0);

    Hold(Key::Enter, 0.55);
    EXPECT_EQ(Card("Card.Swordsman")->Lvl, 2);
    EXPECT_EQ(Card("Card.Swordsman")->Qty, copies - next->CardReq);
    EXPECT_EQ(Gold(), gold - next->GoldCost);
    EXPECT_EQ(screen->CurrentCard()->Level(), 2);
    // The army that the next battle is built from fields the card at its new level.
    EXPECT_EQ(Player::GetData<ArmyData_Server>("Army.Attack.1")->Infantry()->Level(), 2);

    Restart();
    EXPECT_EQ(Card("Card.Swordsman")->Lvl, 2);
    EXPECT_EQ(Card("Card.Swordsman")->Qty, copies - next->CardReq);
    EXPECT_EQ(Gold(), gold - next->GoldCost);
    EXPECT_EQ(Player::GetData<ArmyData_Server>("Army.Attack.1")->Infantry()->Level(), 2);
}

TEST_F(TvScreens, ShortGoldOrCopiesOrALockedCardKeepTheBarStill) {
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    Popup_UpgradeCard_TvBox* panel = screen->UpgradePanel();

    Player::Default()->Profile()->gold = 0;
    panel->ShowWithCardInfo("Card.Swordsman", true, -1, false, nullptr);
    EXPECT_TRUE(panel->EnoughCard());
    EXPECT_FALSE(panel->EnoughGold());
    EXPECT_FALSE(panel->CanUpgrade());
    EXPECT_TRUE(panel->txtNotEnoughGold->ActiveSelf());
    EXPECT_FALSE(panel->upgradeNode->ActiveSelf());
    ASSERT_NE(panel->btnUpgrade.Get(), nullptr);
    EXPECT_FALSE(panel->btnUpgrade->Interactable()) << "an Upgrade that would do nothing is greyed";
    EXPECT_FALSE(panel->holdBar->ActiveSelf()) << "no empty bar under a greyed Upgrade";
    Hold(Key::Enter, 0.6);
    EXPECT_FLOAT_EQ(screen->BarWidth(), 0);
    EXPECT_EQ(Card("Card.Swordsman")->Lvl, 1);

    Player::Default()->Profile()->gold = 100000;
    Card("Card.Swordsman")->Qty = 0;
    panel->ShowWithCardInfo("Card.Swordsman", true, -1, false, nullptr);
    EXPECT_FALSE(panel->CanUpgrade());
    EXPECT_TRUE(panel->txtNotEnoughCard->GetObject()->ActiveSelf());
    EXPECT_FALSE(panel->txtNotEnoughGold->ActiveSelf());
    EXPECT_FALSE(panel->btnUpgrade->Interactable());
    EXPECT_FALSE(panel->holdBar->ActiveSelf());

    // A card the player does not own: greyed, no price, whatever came before.
    Card("Card.Swordsman")->Qty = 50;
    panel->ShowWithCardInfo("Card.Swordsman", true, -1, false, nullptr);
    ASSERT_TRUE(panel->CanUpgrade());
    EXPECT_TRUE(panel->holdBar->ActiveSelf());
    ASSERT_TRUE(panel->btnUpgrade);
    EXPECT_TRUE(panel->btnUpgrade->GetObject()->ActiveSelf());
    EXPECT_TRUE(panel->btnUpgrade->Interactable());
    panel->ShowWithCardInfo("Card.Pikeman", false, -1, false, nullptr);
    EXPECT_FALSE(panel->CanUpgrade());
    EXPECT_FALSE(panel->btnUpgrade->Interactable());
    EXPECT_FALSE(panel->txtUpgradePrice->GetObject()->ActiveSelf());
    EXPECT_FALSE(panel->upgradeNode->ActiveSelf());
    EXPECT_FALSE(panel->holdBar->ActiveSelf()) << "no empty bar for a card not owned";
    EXPECT_FALSE(panel->btnUpgrade->GetObject()->ActiveSelf()) << "no Upgrade button that does nothing";
    // The next owned card brings the button back.
    panel->ShowWithCardInfo("Card.Swordsman", true, -1, false, nullptr);
    EXPECT_TRUE(panel->btnUpgrade->GetObject()->ActiveSelf());
    panel->ShowWithCardInfo("Card.Pikeman", false, -1, false, nullptr);
    panel->UpgradeCard();
    EXPECT_EQ(Gold(), 100000);
}

// A dear price reads with its thousands set apart, as the gold in the top
// bar and the academy's cells do: a card near its top level and a
// technology near its last one.
TEST_F(TvScreens, ADearPriceIsGroupedInThreesOnBothScreens) {
    Player::Default()->Profile()->gold = 5000000;
    auto* cards = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(cards, nullptr);
    cards->Show(true, nullptr);
    Frames(3);
    Card("Card.Swordsman")->Lvl = 12;
    Card("Card.Swordsman")->Qty = 200;
    Popup_UpgradeCard_TvBox* cardPanel = cards->UpgradePanel();
    cardPanel->ShowWithCardInfo("Card.Swordsman", true, -1, false, nullptr);
    ASSERT_TRUE(cardPanel->CanUpgrade());
    EXPECT_EQ(cardPanel->txtUpgradePrice->RichText()->GetText().rfind("100 000", 0), 0u)
        << cardPanel->txtUpgradePrice->RichText()->GetText();

    auto* research = ShowResearch();
    ASSERT_NE(research, nullptr);
    ResearchItemUI* cell = research->CurrentItem();
    ASSERT_NE(cell, nullptr);
    auto record = std::make_shared<TechProgressData>();
    record->Level = 9;
    Player::Default()->Data().Set(cell->TechId(), record);
    Player::Default()->Profile()->SetLevel(30);
    cell->RefreshData();
    research->RefreshPopupUpgrade(cell);
    Popup_UpgradeItem_TvBox* techPanel = research->UpgradePanel();
    ASSERT_EQ(cell->UpgradeAsset()->Cost, 10000);
    EXPECT_EQ(techPanel->txtPrice->RichText()->GetText().rfind("10 000", 0), 0u)
        << techPanel->txtPrice->RichText()->GetText();
}

// A cavalryman with a shield has the most rows a card shows: six values
// and the experience. All of them stand clear of the prompt, the bar and
// the Upgrade button below, in either language.
TEST_F(TvScreens, TheMostValueRowsACardHasStandClearOfTheUpgradeBelowThem) {
    using Qirv::Localization::Translator;
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    Popup_UpgradeCard_TvBox* panel = screen->UpgradePanel();
    Player::Default()->Profile()->gold = 100000;
    auto chevalier = std::make_shared<CardProgressData>();
    chevalier->Lvl = 1;
    chevalier->Qty = 50;
    Player::Default()->Data().Set("Card.Chevalier", chevalier);
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        panel->ShowWithCardInfo("Card.Chevalier", true, -1, false, nullptr);
        Frames(2);
        // The layout the next drawing runs first.
        for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*screen->GetObject());
        ASSERT_TRUE(panel->CanUpgrade());
        Object* rows = panel->statGrid.Get();
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->ChildCount(), 7u);
        for (Object* below : {panel->upgradeNode.Get(), panel->holdBar.Get(), panel->btnUpgrade->GetObject()}) {
            ASSERT_TRUE(below->ActiveInHierarchy()) << below->Name();
            for (size_t i = 0; i < rows->ChildCount(); ++i)
                EXPECT_FALSE(overlap(rows->Child(i)->GetTransform()->WorldRect(), below->GetTransform()->WorldRect()))
                    << "row " << i << " / " << below->Name();
        }
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

// Each card row's class badge stays inside the row it marks, in both
// languages, so that it hangs over neither the row's rim nor the next row;
// and the gold arrow of a card that can be raised stands whole between the
// level and the copies, clear of the rim and of the copies' bar, whose cap
// it sank into on the row's corner.
TEST_F(TvScreens, EveryCardRowsBadgeStaysInsideItsRow) {
    using Qirv::Localization::Translator;
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    for (const char* language : {Translator::kPersian, Translator::kDefaultLanguage}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        Frames(2);
        for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*screen->GetObject());
        std::vector<Object*> bodies;
        std::function<void(Object*)> walk = [&](Object* o) {
            if (o->Name() == "Body" && o->Find("Class") && o->ActiveInHierarchy()) bodies.push_back(o);
            for (size_t i = 0; i < o->ChildCount(); ++i) walk(o->Child(i));
        };
        walk(screen->GetObject()->Find("Cards"));
        ASSERT_FALSE(bodies.empty());
        for (Object* body : bodies) {
            const engine::Rect row = body->GetTransform()->WorldRect();
            const engine::Rect badge = body->Find("Class")->GetTransform()->WorldRect();
            EXPECT_TRUE(badge.x >= row.x && badge.y >= row.y && badge.x + badge.width <= row.x + row.width &&
                        badge.y + badge.height <= row.y + row.height)
                << body->Parent()->Name();
            const engine::Rect arrow = body->Find("Upgrade")->GetTransform()->WorldRect();
            const engine::Rect bar = body->Find("Progress")->GetTransform()->WorldRect();
            const engine::Rect level = body->Find("Level")->GetTransform()->WorldRect();
            const float rim = 8 * row.width / 600;  // the frame of a row 600 canvas units wide
            EXPECT_TRUE(arrow.x >= row.x + rim && arrow.y >= row.y + rim &&
                        arrow.x + arrow.width <= row.x + row.width - rim &&
                        arrow.y + arrow.height <= row.y + row.height - rim)
                << body->Parent()->Name() << "'s arrow on the rim";
            for (const engine::Rect& beside : {bar, level})
                EXPECT_TRUE(arrow.x >= beside.x + beside.width || arrow.x + arrow.width <= beside.x)
                    << body->Parent()->Name() << "'s arrow over its level or copies";
        }
    }
    screen->Close();
    Frames(2);
}

// The remote's frame round a focused card row rings the card's face
// without hiding any of it: the portrait lies wholly in the frame's open
// middle, and the frame stands whole inside the list, which clips what
// passes its edges, in both languages and at a 16:9 and a 4:3 window.
TEST_F(TvScreens, EveryCardRowsFocusFrameRingsItsPortraitWithoutHidingIt) {
    using Qirv::Localization::Translator;
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    // How broad the frame's drawn border is, in its sprite's pixels: from
    // the top edge down the middle column to the first clear pixel.
    auto breadth = [](engine::Sprite* sprite) {
        std::vector<uint8_t> rgba;
        engine::Texture* texture = sprite->texture.Get();
        if (!texture || !texture->ReadPixels(rgba)) return -1.0f;
        const int column = int(sprite->rect.x + sprite->rect.width / 2);
        const int top = texture->height - int(sprite->rect.y + sprite->rect.height);
        for (int r = top; r < top + int(sprite->rect.height); ++r)
            if (rgba[(size_t(r) * size_t(texture->width) + size_t(column)) * 4 + 3] < 8) return float(r - top);
        return -1.0f;
    };
    for (std::pair<int, int> size : {std::pair{1920, 1080}, std::pair{1024, 768}})
        for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.first, size.second));
            engine::Screen::SetSize(size.first, size.second);
            Translator::Default().SetCurrentLanguage(language);
            Frames(2);
            for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*screen->GetObject());
            Object* pager = screen->GetObject()->Find("Cards/Pager");
            ASSERT_NE(pager, nullptr);
            const engine::Rect list = pager->GetTransform()->WorldRect();
            // Each row: its body with the portrait, and beside it the control
            // that takes the focus, named after the card, which draws the frame.
            std::vector<std::pair<Object*, Object*>> cardRows;
            std::function<void(Object*)> walk = [&](Object* o) {
                if (o->Find("Body/Portrait") && o->ActiveInHierarchy())
                    for (size_t i = 0; i < o->ChildCount(); ++i)
                        if (o->Child(i)->Name().rfind("Card.", 0) == 0) cardRows.emplace_back(o, o->Child(i));
                for (size_t i = 0; i < o->ChildCount(); ++i) walk(o->Child(i));
            };
            walk(screen->GetObject()->Find("Cards"));
            int rows = 0;
            for (auto [row, select] : cardRows) {
                Object* portrait = row->Find("Body/Portrait");
                ++rows;
                SCOPED_TRACE(select->Name());
                auto* image = select->GetComponent<engine::Image>();
                ASSERT_TRUE(image && image->GetSprite());
                engine::Sprite* sprite = image->GetSprite();
                const float pixels = breadth(sprite);
                ASSERT_GT(pixels, 0) << "the frame's sprite shows no border";
                const engine::Rect frame = select->GetTransform()->WorldRect();
                // From the sprite's pixels to the frame's units, then to the world's.
                const float band = pixels * (100.0f / sprite->pixelsPerUnit) * frame.height /
                                   select->GetTransform()->LocalRect().height;
                const engine::Rect face = portrait->GetTransform()->WorldRect();
                EXPECT_GE(face.x, frame.x + band - 0.01f) << "the frame covers the portrait's left edge";
                EXPECT_LE(face.x + face.width, frame.x + frame.width - band + 0.01f)
                    << "the frame covers the portrait's right edge";
                EXPECT_GE(face.y, frame.y + band - 0.01f) << "the frame covers the portrait's lower edge";
                EXPECT_LE(face.y + face.height, frame.y + frame.height - band + 0.01f)
                    << "the frame covers the portrait's upper edge";
                // Only the rows of the group on show stand across the list.
                if (frame.x >= list.x + list.width || frame.x + frame.width <= list.x) continue;
                EXPECT_GE(frame.y, list.y - 0.01f) << "the list cuts the frame's lower edge";
                EXPECT_LE(frame.y + frame.height, list.y + list.height + 0.01f)
                    << "the list cuts the frame's upper edge";
            }
            EXPECT_GE(rows, 20) << "the rows of every group";
        }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
    screen->Close();
    Frames(2);
}

TEST_F(TvScreens, LeftAndRightSwitchGroupsOnlyWhileTheScreenIsOpen) {
    // A control of the town behind the screen, in the root layer.
    Object* building = world->CreateUnbuilt("Building");
    auto* town = building->AddComponent<DpadInput::DpadItem_Button>();
    world->FinishBuilding(building);
    Frames(2);
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    EXPECT_FALSE(town->Enabled()) << "the town's controls leave the layer while the screen is open";
    EXPECT_EQ(std::count(keys->disableKeys.begin(), keys->disableKeys.end(), DpadInput::DpadKey::Left), 1);

    Press(Key::Left);  // already on the first group: it stays, on its first card
    EXPECT_EQ(screen->CurrentGroup(), 0);
    EXPECT_EQ(screen->CurrentCard()->CardId(), "Card.Swordsman");
    for (int i = 0; i < 6; ++i) Press(Key::Right);
    EXPECT_EQ(screen->CurrentGroup(), 4);
    EXPECT_EQ(screen->CurrentCard()->Data()->charType, CharType::Advisor);

    screen->SetLockNavigation(true);
    Press(Key::Left);
    EXPECT_EQ(screen->CurrentGroup(), 4);
    screen->SetLockNavigation(false);

    // The same deck again loads nothing new.
    const size_t made = screen->AllCards().size();
    std::vector<std::string> lines;
    int sink = engine::log::AddSink([&](engine::LogLevel, std::string_view, std::string_view text) {
        if (text.starts_with("Current Deck")) lines.emplace_back(text);
    });
    EXPECT_FALSE(screen->SelectDeck("Army.Attack.1"));
    engine::log::RemoveSink(sink);
    EXPECT_EQ(screen->AllCards().size(), made);
    EXPECT_EQ(lines, std::vector<std::string>{"Current Deck:Army.Attack.1"});

    screen->Close();
    Frames(2);
    EXPECT_TRUE(keys->disableKeys.empty());
    EXPECT_TRUE(town->Enabled());
}

// The deck handlers switch the shown deck only when it changes, and every
// load, whatever army it is asked for, puts the focus on the first group's
// first card.
TEST_F(TvScreens, TheDeckHandlersReloadTheGroupsAndFocusTheFirstCard) {
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    const size_t cards = screen->AllCards().size();
    ASSERT_GT(cards, 0u);
    auto awayThenBack = [&](const std::function<void()>& handler, const char* deck) {
        for (int i = 0; i < 3; ++i) Press(Key::Right);
        ASSERT_EQ(screen->CurrentGroup(), 3) << deck;
        handler();
        Frames(3);
        EXPECT_EQ(screen->CurrentDeckId(), deck);
        ASSERT_NE(screen->CurrentCard(), nullptr) << deck;
        EXPECT_EQ(screen->CurrentCard()->CardId(), "Card.Swordsman") << deck;
        // A card's entry is the latest widget made for it, one per card id.
        EXPECT_EQ(screen->AllCards().size(), cards) << deck;
        Press(Key::Left);
        Press(Key::Left);
        Press(Key::Left);
    };
    awayThenBack([&] { screen->OnDeck1_DefSelected(); }, "Army.Defence");
    awayThenBack([&] { screen->OnDeck1_Selected(); }, "Army.Attack.1");
    awayThenBack([&] { screen->LoadCardsFromArmyId("Army.Attack.3"); }, "Army.Attack.1");

    // The attack deck again is no change: the focus stays where it is.
    Press(Key::Right);
    CardDisplay* focused = screen->CurrentCard();
    ASSERT_NE(focused, nullptr);
    ASSERT_NE(focused->CardId(), "Card.Swordsman");
    screen->OnDeck1_Selected();
    Frames(3);
    EXPECT_EQ(screen->CurrentCard(), focused);
    screen->Close();
    Frames(2);
}

TEST(TvCardGroups, EachKindOfCardHasItsGroup) {
    struct Row {
        CharType type;
        CharClass cls;
        int group;
    };
    for (const Row& r : {Row{CharType::Troop, CharClass::Inf, 0}, Row{CharType::Troop, CharClass::Skr, 1},
                         Row{CharType::Troop, CharClass::Cav, 2}, Row{CharType::Troop, CharClass::None, 0},
                         Row{CharType::General, CharClass::Cav, 3}, Row{CharType::Advisor, CharClass::None, 4},
                         Row{CharType(99), CharClass::Skr, 0}})
        EXPECT_EQ(Popup_ManageCard_TvBox::GetGroupIndex(r.type, r.cls), r.group) << int(r.type) << "/" << int(r.cls);
}

// The card screen reads from the reader's start: in English the list at
// the left and the side panel at the right, the card's picture left of its
// words and values and the Upgrade button right of its bar; in Persian all
// of it the other way round, and back again with the language. The close
// control keeps to the right-hand pane's upper corner in both, away from
// the back arrow at the screen's left.
TEST_F(TvScreens, TheCardScreensPanesStandInTheOrderItsLanguageReads) {
    using Qirv::Localization::Translator;
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->Show(true, nullptr);
    Frames(3);
    Object* o = screen->GetObject();
    auto centreX = [o](const char* path) {
        Object* part = o->Find(path);
        EXPECT_NE(part, nullptr) << path;
        if (!part) return 0.0f;
        const engine::Rect r = part->GetTransform()->WorldRect();
        return r.x + r.width / 2;
    };
    // Each pair: what stands first for an English reader, then what follows it.
    const std::pair<const char*, const char*> pairs[] = {{"Cards", "Panel"},
                                                         {"Panel/Card", "Panel/Stats"},
                                                         {"Panel/Card", "Panel/Rarity"},
                                                         {"Panel/Hold/Bar", "Panel/Hold/Upgrade"}};
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian, Translator::kDefaultLanguage}) {
        SCOPED_TRACE(language);
        const bool persian = language == std::string(Translator::kPersian);
        Translator::Default().SetCurrentLanguage(language);
        Frames(2);
        for (const auto& [first, then] : pairs)
            EXPECT_EQ(centreX(first) > centreX(then), persian) << first << " / " << then;
        Object* close = o->Find("Close/butClose");
        ASSERT_NE(close, nullptr);
        const engine::Rect pane = o->Find(persian ? "Cards" : "Panel")->GetTransform()->WorldRect();
        const engine::Rect mark = close->GetTransform()->WorldRect();
        const float inset = pane.x + pane.width - (mark.x + mark.width / 2);
        EXPECT_GE(inset, 0) << "the close control's centre stays on its pane";
        EXPECT_LE(inset, 0.1f * pane.width) << "at the pane's right-hand corner";
        EXPECT_EQ(screen->CloseButton(), close->GetComponent<engine::Button>());
        auto* rarity = o->Find("Panel/Rarity")->GetComponent<engine::Text>();
        ASSERT_NE(rarity, nullptr);
        EXPECT_EQ(rarity->GetAlignment(), persian ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft);
    }
    screen->Close();
    Frames(2);
}

// The research screen reads the same way as the card screen: the grid of
// technologies first and the side panel after it, the Upgrade button after
// its bar, in the reader's order; the close control on the right-hand
// pane's upper corner and the title over the left-hand pane's, in both
// languages.
TEST_F(TvScreens, TheResearchScreensPanesStandInTheOrderItsLanguageReads) {
    using Qirv::Localization::Translator;
    auto* screen = ShowResearch();
    ASSERT_NE(screen, nullptr);
    Object* o = screen->GetObject();
    auto rect = [o](const char* path) {
        Object* part = o->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? part->GetTransform()->WorldRect() : engine::Rect{};
    };
    auto centreX = [&](const char* path) {
        const engine::Rect r = rect(path);
        return r.x + r.width / 2;
    };
    const std::pair<const char*, const char*> pairs[] = {{"Techs", "Panel"}, {"Panel/Hold/Bar", "Panel/Hold/Upgrade"}};
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian, Translator::kDefaultLanguage}) {
        SCOPED_TRACE(language);
        const bool persian = language == std::string(Translator::kPersian);
        Translator::Default().SetCurrentLanguage(language);
        Frames(2);
        for (const auto& [first, then] : pairs)
            EXPECT_EQ(centreX(first) > centreX(then), persian) << first << " / " << then;
        const engine::Rect right = rect(persian ? "Techs" : "Panel");
        const engine::Rect close = rect("Close/butClose");
        const float inset = right.x + right.width - (close.x + close.width / 2);
        EXPECT_GE(inset, 0) << "the close control's centre stays on its pane";
        EXPECT_LE(inset, 0.1f * right.width) << "at the pane's right-hand corner";
        Object* closeObject = o->Find("Close/butClose");
        ASSERT_NE(closeObject, nullptr);
        EXPECT_EQ(screen->CloseButton(), closeObject->GetComponent<engine::Button>());
        const engine::Rect left = rect(persian ? "Panel" : "Techs");
        const float title = centreX("Head/Title");
        EXPECT_GT(title, left.x) << "the title stands over the left-hand pane";
        EXPECT_LT(title, left.x + left.width);
    }
    screen->Close();
    Frames(2);
}

TEST_F(TvScreens, AnEmptyGroupAndAMissingBackButtonDoNotStopTheScreen) {
    auto* screen = Open<Popup_ManageCard_TvBox>("TvBox/Popup_ManageCard_TvBox");
    ASSERT_NE(screen, nullptr);
    screen->cardFullTroopRef = {};  // no card can be made for the troop groups
    screen->Show(true, nullptr);
    Frames(3);
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Right);
    ASSERT_NE(screen->CurrentCard(), nullptr);
    EXPECT_EQ(screen->CurrentCard()->Data()->charType, CharType::General);
    screen->UpgradePanel()->ShowWithCardInfo("Card.Caldor", true, -1, false, nullptr);
    Player::Default()->Profile()->gold = 100000;
    Card("Card.Caldor")->Qty = 100;
    screen->RefreshUpgradePopup(screen->CurrentCard());
    ASSERT_TRUE(screen->UpgradePanel()->CanUpgrade());
    screen->UpgrageTheCard();  // no back button in this scene
    EXPECT_EQ(Card("Card.Caldor")->Lvl, 2);
}

TEST_F(TvScreens, HoldingConfirmRaisesTheTechnologyForItsPriceAndARestartKeepsIt) {
    Player::Default()->Profile()->gold = 1000;
    auto* screen = ShowResearch();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->ItemUIs().empty());
    ResearchItemUI* cell = screen->CurrentItem();
    ASSERT_NE(cell, nullptr);
    const std::string techId = cell->TechId();
    EXPECT_EQ(Player::GetData<TechProgressData>(techId), nullptr);
    Popup_UpgradeItem_TvBox* panel = screen->UpgradePanel();
    ASSERT_TRUE(panel->CanUpgrade());
    const int cost = cell->UpgradeAsset()->Cost;
    // The price shows for every technology that still has a level to go.
    EXPECT_TRUE(panel->txtPrice->GetObject()->ActiveSelf());

    Hold(Key::Enter, 0.55);
    ASSERT_NE(Player::GetData<TechProgressData>(techId), nullptr);
    EXPECT_EQ(Player::GetData<TechProgressData>(techId)->Level, 1);
    EXPECT_EQ(Gold(), 1000 - cost);
    EXPECT_EQ(cell->CurrentLevel(), 1);

    Restart();
    ASSERT_NE(Player::GetData<TechProgressData>(techId), nullptr);
    EXPECT_EQ(Player::GetData<TechProgressData>(techId)->Level, 1);
    EXPECT_EQ(Gold(), 1000 - cost);
    // The research that battles read has the raised level.
    std::vector<TechModel*> models = DataManagement::Instance()->GetResearchManager()->Player_GetTechModels({techId});
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->Level(), 1);
    EXPECT_GT(models[0]->Value(), 1.0f);
}

// The remote's screen raises a technology only through its hold bar and its
// Upgrade button: a cell's own upgraded event spends nothing and starts no
// research.
TEST_F(TvScreens, ACellsUpgradedEventLeavesTheGoldAndTheTechnology) {
    Player::Default()->Profile()->gold = 1000;
    auto* screen = ShowResearch();
    ASSERT_NE(screen, nullptr);
    ResearchItemUI* cell = screen->CurrentItem();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(screen->UpgradePanel()->CanUpgrade());
    cell->onItemUpgraded.Invoke(cell);
    Frames(3);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Player::GetData<TechProgressData>(cell->TechId()), nullptr);
    EXPECT_EQ(cell->CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(screen->BarWidth(), 0);
    screen->Close();
    Frames(2);
}

TEST_F(TvScreens, AShortLevelOrATopTechnologyLeavesTheBarAndTheGold) {
    Player::Default()->Profile()->gold = 100000;
    auto* screen = ShowResearch();
    ASSERT_NE(screen, nullptr);
    ResearchItemUI* cell = screen->CurrentItem();
    ASSERT_NE(cell, nullptr);
    auto record = std::make_shared<TechProgressData>();
    record->Level = 1;
    Player::Default()->Data().Set(cell->TechId(), record);
    cell->RefreshData();
    screen->RefreshPopupUpgrade(cell);
    Popup_UpgradeItem_TvBox* panel = screen->UpgradePanel();
    EXPECT_FALSE(panel->EnoughLevel());  // level 2 needs a player of level 2
    EXPECT_FALSE(panel->CanUpgrade());
    EXPECT_TRUE(panel->txtLvlRequire->GetObject()->ActiveSelf());
    ASSERT_NE(panel->btnUpgrade.Get(), nullptr);
    EXPECT_FALSE(panel->btnUpgrade->Interactable()) << "an Upgrade that would do nothing is greyed";
    EXPECT_FALSE(panel->prompt->ActiveSelf());
    Hold(Key::Enter, 0.6);
    EXPECT_EQ(Player::GetData<TechProgressData>(cell->TechId())->Level, 1);
    EXPECT_EQ(Gold(), 100000);

    record->Level = cell->MaxLevel();
    cell->RefreshData();
    screen->RefreshPopupUpgrade(cell);
    EXPECT_TRUE(cell->isFullIUpgrade());
    EXPECT_FALSE(panel->CanUpgrade());
    EXPECT_FALSE(panel->txtPrice->GetObject()->ActiveSelf());
    ASSERT_TRUE(panel->holdNode);
    EXPECT_FALSE(panel->holdNode->ActiveSelf()) << "no prompt or Upgrade button for a technology at its top";
    EXPECT_FALSE(panel->btnUpgrade->Interactable());
    // The next one focused shows its price, its prompt and its Upgrade
    // button again, and can be raised.
    ResearchItemUI* other = screen->ItemUIs()[1].Get();
    screen->RefreshPopupUpgrade(other);
    EXPECT_TRUE(panel->txtPrice->GetObject()->ActiveSelf());
    EXPECT_TRUE(panel->holdNode->ActiveSelf());
    EXPECT_TRUE(panel->btnUpgrade->Interactable());
    EXPECT_TRUE(panel->prompt->ActiveSelf());
}

// The swordsmen's hit points in a battle field made from the hand-over that
// the stage's screen fills at Fight: the player's raised technologies and
// one swordsman against one.
int SwordsmanHitPointsInBattle(engine::World& world) {
    auto record = DataManagement::Instance()->GetBattleDataManager();
    std::vector<TechData> techs;
    GameUtils::Fill_TechData_Valid(DataManagement::Instance()->GetResearchManager()->Player_GetAllTechData().ToList(),
                                   techs);
    auto entry = [] {
        auto e = std::make_shared<CharData_Battle>();
        e->_charId = "Troop.Inf.Swordsman";
        e->_quantity = 1;
        e->_level = 1;
        e->_charType = CharType::Troop;
        e->_charClass = CharClass::Inf;
        return e;
    };
    record->SetBattleType(BattleType::Test);
    record->SetTechData(techs, Team::Player);
    record->SetTechData({}, Team::Enemy);
    record->SetArmyData(ArmyData_Battle({entry()}, nullptr), Team::Player);
    record->SetArmyData(ArmyData_Battle({entry()}, nullptr), Team::Enemy);
    Object* field = engine::Instantiate("Battle/BattleField");
    if (!field) return -1;
    Battle* battle = field->GetComponent<Battle>();
    battle->SetAutoStartBattle(false);
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 30);
    int hp = -1;
    for (const auto& ref : battle->GetChars(Team::Player))
        if (Character* c = ref.Get())
            if (auto* health = c->GetComponent<Health>()) hp = health->MaxHp();
    Object::Destroy(field);
    for (int i = 0; i < 2; ++i) world.Step(1.0 / 30);
    return hp;
}

TEST_F(TvScreens, ARaisedTechnologyMakesTheNextBattlesUnitsStronger) {
    Player::Default()->Profile()->gold = 1000;
    const int before = SwordsmanHitPointsInBattle(*world);
    ASSERT_GT(before, 0);

    auto* screen = ShowResearch();
    ASSERT_NE(screen, nullptr);
    ResearchItemUI* cell = screen->CurrentItem();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->TechId(), "Tech_Inf_Health");
    Hold(Key::Enter, 0.55);
    ASSERT_EQ(Player::GetData<TechProgressData>("Tech_Inf_Health")->Level, 1);
    screen->Close();
    Frames(2);

    Restart();
    const int after = SwordsmanHitPointsInBattle(*world);
    std::vector<TechModel*> models =
        DataManagement::Instance()->GetResearchManager()->Player_GetTechModels({"Tech_Inf_Health"});
    ASSERT_EQ(models.size(), 1u);
    const float bonus = models[0]->Value();
    // The level's value multiplies every swordsman's hit points.
    EXPECT_GT(bonus, 1.0f);
    EXPECT_GT(after, before);
    EXPECT_EQ(after, int(std::trunc(bonus * float(before)))) << "a bonus of " << bonus;
}

// A gold price is its figure with the coin beside it, the coin on the side
// a reader meets first: at the left in English and at the right in Persian,
// just outside the figure's box, the figure leaning on it. The language is
// turned on the shown screen, so the row turns back as well as round.
TEST_F(TvScreens, EachGoldPriceHasItsCoinAtTheSideItsLanguageReadsFrom) {
    using Qirv::Localization::Translator;
    struct Shipped {
        const char* templateName;
        const char* price;
    };
    const Shipped prices[] = {{"Research/ResearchItem", "Price"},
                              {"TvBox/ResearchCell", "Price"},
                              {"Research/Popup_UpgradeItem", "Frame/Body/PriceRow/End/Price"},
                              {"TvBox/Popup_UpgradeCard_TvBox", "PriceRow/Price"},
                              {"TvBox/Popup_UpgradeItem_TvBox", "PriceRow/Price"}};
    for (const Shipped& shipped : prices) {
        SCOPED_TRACE(shipped.templateName);
        engine::Ref<engine::Template> tmpl = engine::Resources::Load<engine::Template>(shipped.templateName);
        ASSERT_TRUE(tmpl);
        Object* made = engine::Instantiate(tmpl.Get(), nullptr);
        ASSERT_NE(made, nullptr);
        Object* price = made->Find(shipped.price);
        ASSERT_NE(price, nullptr);
        auto* figure = price->GetComponent<engine::Text>();
        ASSERT_NE(figure, nullptr);
        Object* coin = price->Find("Coin");
        ASSERT_NE(coin, nullptr) << "the coin stands beside the figure, not inside its words";
        if (auto* rich = price->GetComponent<Qirv::UI::TextRichText>()) rich->SetTextValue("1600");
        if (auto* plain = price->GetComponent<TextUIText>()) plain->SetText("1 600");
        EXPECT_EQ(figure->GetText().find("sprite"), std::string::npos) << "one coin only";
        const bool fitted = price->GetComponent<engine::ContentSizeFitter>() != nullptr;
        for (const char* language : {Translator::kPersian, Translator::kDefaultLanguage}) {
            SCOPED_TRACE(language);
            Translator::Default().SetCurrentLanguage(language);
            const bool persian = language == std::string(Translator::kPersian);
            Frames(2);
            const engine::Rect box = price->GetTransform()->WorldRect();
            const engine::Rect mark = coin->GetTransform()->WorldRect();
            const float gap = persian ? mark.x - (box.x + box.width) : box.x - (mark.x + mark.width);
            EXPECT_GE(gap, 0) << "the coin keeps out of the figure's box";
            EXPECT_LE(gap, 16) << "and close by it";
            // A box wider than its figure sets the figure against the coin's side.
            if (!fitted) {
                EXPECT_EQ(figure->GetAlignment(),
                          persian ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft);
            }
        }
        Object::Destroy(made);
        Frames();
    }
}

// The academy's upgrade pop-up sets its price beside the upgrade button: a
// dearer price grows away from the button, so the price with its coin ends
// at one gap from it whatever the number of figures, and at the same gap in
// either language.
TEST_F(TvScreens, TheAcademysPriceEndsAtOneGapFromItsButtonHoweverLong) {
    using Qirv::Localization::Translator;
    // A figure takes its width from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    engine::Ref<engine::Template> tmpl = engine::Resources::Load<engine::Template>("Research/Popup_UpgradeItem");
    ASSERT_TRUE(tmpl);
    Object* made = engine::Instantiate(tmpl.Get(), nullptr);
    ASSERT_NE(made, nullptr);
    Object* price = made->Find("Frame/Body/PriceRow/End/Price");
    Object* button = made->Find("Frame/Body/btnUpgrade");
    ASSERT_NE(price, nullptr);
    ASSERT_NE(button, nullptr);
    Object* coin = price->Find("Coin");
    ASSERT_NE(coin, nullptr);
    auto* figure = price->GetComponent<TextUIText>();
    ASSERT_NE(figure, nullptr);
    std::vector<float> gaps;
    for (const char* language : {Translator::kPersian, Translator::kDefaultLanguage}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        for (const char* cost : {"100", "1 600", "10 000"}) {
            SCOPED_TRACE(cost);
            figure->SetText(cost);
            Frames(2);
            // The layout the next drawing runs first: the box fits its figure.
            for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*made);
            const engine::Rect box = price->GetTransform()->WorldRect();
            const engine::Rect mark = coin->GetTransform()->WorldRect();
            const engine::Rect pressed = button->GetTransform()->WorldRect();
            ASSERT_LT(box.x, pressed.x) << "the price stands at the button's left";
            const float end = std::max(box.x + box.width, mark.x + mark.width);
            gaps.push_back(pressed.x - end);
            EXPECT_GT(gaps.back(), 0) << "the price keeps off the button";
            EXPECT_NEAR(gaps.back(), gaps.front(), 0.5f) << "at the gap of the first price";
        }
    }
    Object::Destroy(made);
    Frames();
}

}  // namespace
