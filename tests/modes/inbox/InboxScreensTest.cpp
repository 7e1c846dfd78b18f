// The player-against-player screens in their show-case scene: the inbox's
// entries and the details of a log, which cover the inbox and whose rows
// read from the right in Persian, the scouting question answering once,
// the scouting state, the opponent header in both languages and its level
// skins, the league rewards, the stage window open and locked, and the
// star-chest trial.
#include "../../scenes/SceneFixture.h"
#include "../../scenes/ScreenBox.h"

#include "../campaign/MapSceneTypes.h"

#include <algorithm>

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/records/RecordClock.h"
#include "data/records/SkinData.h"
#include "economy/cards/CardBattle.h"
#include "economy/chests/ChestInfoDisplay.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/LayoutSystem.h"
#include "engine/ui/Slider.h"
#include "foundation/text/CodePoints.h"
#include "foundation/text/MonoExPersian.h"
#include "foundation/utility/Formatter.h"
#include "modes/campaign/StageNode.h"
#include "modes/inbox/BattleLogItemUI.h"
#include "modes/inbox/BattleLogPopupUI.h"
#include "modes/inbox/InboxPreview.h"
#include "modes/inbox/InboxTypes.h"
#include "modes/inbox/InboxUI.h"
#include "modes/inbox/Popup_ConfirmScout.h"
#include "modes/inbox/Popup_LeagueRewardInfo.h"
#include "modes/inbox/Popup_Stage.h"
#include "modes/inbox/RaidRewardHud.h"
#include "modes/inbox/Spy.h"
#include "modes/inbox/TestAnimation.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "scenes/hud/LevelHud.h"
#include "scenes/widgets/Controls.h"
#include "scenes/widgets/TextDisplays.h"

using namespace scenetest;

namespace {

// Each test gets the show-case scene freshly loaded and drives it through its InboxPreview, either
// by opening a window from there or by instantiating one of its prefab references. It then reads
// the widgets' fields back as the screen would show them. Windows appear and go over frames, so
// Frames() usually stands between an action and the checks on it. The translator and the asset
// caches are reached through static accessors and outlive one scene, so tests that change the
// language or load assets share them with later ones. Helpers here leave out windows already being
// destroyed and put right-to-left text into drawn order.
struct InboxScreens : SceneFixture {
    InboxPreview* preview = nullptr;

    // The types are registered and the builder handed over before Load, because loading the scene
    // has to create components of those types. The closing assertion is fatal, and GoogleTest
    // skips a test's body after a fatal failure in SetUp, so the tests use preview without
    // checking it again.
    void SetUp() override {
        SceneFixture::SetUp();
        campaigntest::RegisterMapSceneTypes();
        RegisterInboxTypes();
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("InboxPreview", 3);
        preview = world->FindObjectOfType<InboxPreview>();
        ASSERT_NE(preview, nullptr);
    }
    // The caches are emptied only after the base fixture has taken the scene down, so that nothing
    // one test loaded is still found by the next. A new static cache that these screens fill needs
    // its reset here too.
    void TearDown() override {
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
        CardAsset::Cache().Reset();
        CampaignData::EnvironmentCache().Reset();
    }

    // Collects the components whose object is not already on its way out. A window closed a moment
    // ago is therefore neither counted nor picked by front().
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        for (T* t : world->FindObjectsOfType<T>())
            if (!t->GetObject()->IsDestroying()) out.push_back(t);
        return out;
    }
    // An unset reference reads as a question mark, so a missing label fails the comparison with a
    // readable message instead of crashing the run.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "?"; }
    /// The text's characters in the order they stand on screen, from the
    /// left: a right-to-left text lays its first character out rightmost.
    static std::string DrawnLeftToRight(engine::Text* text) {
        // The reversal works on code points, since a Persian letter takes two bytes in UTF-8 and
        // reversing bytes would break it apart.
        std::u32string chars = Qirv::TextHelpers::ToCodePoints(text->GetText());
        if (text->RightToLeft()) std::reverse(chars.begin(), chars.end());
        return Qirv::TextHelpers::ToUtf8(chars);
    }
};

// Builds a log whose fixed figures the details test looks up again one by one, so a change here
// has to be made there as well. Casualties are a fraction from 0 to 1. The army is not filled in;
// a test that needs it sets _armyData itself.
std::shared_ptr<BattleLogModel> Log(bool win, const std::string& name, float casualties) {
    auto m = std::make_shared<BattleLogModel>();
    m->_isWin = win;
    m->_playerName = name;
    m->_casualties = casualties;
    m->_timestamp = 90;
    m->_goldLooted = 1500;
    m->_foodLooted = 700;
    m->_steelLooted = 300;
    m->_gloryPointLooted = 21;
    m->_playerGloryPoint = 1100;
    m->_playerLevel = 8;
    return m;
}

}  // namespace

// Follows one entry from the model through its row to the details window. The preview supplies the
// two logs on each side; the test then sends a new defence log of its own.
TEST_F(InboxScreens, EntriesShowWinOrLossAndEarlierEntriesStay) {
    preview->OpenInbox();
    Frames();
    InboxUI* inbox = world->FindObjectOfType<InboxUI>();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->AttackModels().size(), 2u);
    EXPECT_EQ(inbox->DefendModels().size(), 2u);

    inbox->SetDefendLog({Log(false, "Quill", 0.5f)});
    Frames();
    EXPECT_EQ(inbox->DefendModels().size(), 1u);
    std::vector<BattleLogItemUI*> defences =
        inbox->_defendContent->GetObject()->GetComponentsInChildren<BattleLogItemUI>();
    // The models were replaced, leaving one, but the rows add up: two from the preview and one for
    // the new log make three. The new row is the last child, which is why back() picks it.
    ASSERT_EQ(defences.size(), 3u);
    BattleLogItemUI* lost = defences.back();
    EXPECT_EQ(TextOf(lost->_txtContent), "Quill");
    EXPECT_EQ(lost->_imgIcon->GetSprite(), lost->_looseIcon.Get());
    EXPECT_EQ(lost->_txtTitle->GetColor(), lost->_looseTitleColor);
    // The expected time goes through the same formatter as the row, so the test holds whatever
    // wording that formatter gives 90.
    EXPECT_EQ(TextOf(lost->_txtTime), Qirv::Utility::Formatter::TimeToString(90));
    BattleLogItemUI* won = inbox->_attackContent->GetObject()->GetComponentsInChildren<BattleLogItemUI>().front();
    EXPECT_EQ(won->_imgIcon->GetSprite(), won->_winIcon.Get());
    EXPECT_EQ(won->_txtTitle->GetColor(), won->_winTitleColor);

    std::shared_ptr<BattleLogModel> clicked;
    // The listener comes in addition to the row's own reaction: one OnClick both hands over the
    // model and opens the details, and both are checked below.
    lost->SetClickListener([&](std::shared_ptr<BattleLogModel> m) { clicked = m; });
    lost->OnClick();
    EXPECT_EQ(clicked, lost->Model());
    Frames();
    // The click also opened the details, over the game canvas.
    auto popups = Live<BattleLogPopupUI>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->Model(), lost->Model());
    EXPECT_EQ(popups.front()->GetObject()->Parent(), Qirv::UI::GameCanvas::Default()->GetObject());

    // Closing the inbox only switches its object off. The object still exists afterwards, so its
    // active flag can be read without another lookup.
    inbox->OnCloseClick();
    EXPECT_FALSE(inbox->GetObject()->ActiveSelf());
}

TEST_F(InboxScreens, DetailsShowLootCasualtiesAndTheArmyAndEveryButtonCloses) {
    // The fraction becomes a percentage with two decimals and no percent sign: 0.1234 times 100
    // reads 12.34, and the two ends keep their decimals as well.
    EXPECT_EQ(BattleLogPopupUI::CasualtiesText(0.1234f), "12.34");
    EXPECT_EQ(BattleLogPopupUI::CasualtiesText(0.f), "0.00");
    EXPECT_EQ(BattleLogPopupUI::CasualtiesText(1.f), "100.00");

    preview->OpenInbox();
    Frames();
    InboxUI* inbox = world->FindObjectOfType<InboxUI>();
    auto model = Log(true, "Orlaith", 0.1234f);
    model->_armyData = std::make_shared<ArmyData_Battle>(
        ArmyData_Battle(preview->stage->Army));  // knights, bowmen, templars, a general
    // Goes through the three buttons as pointers to member functions. Each round opens its own
    // window, because the button pressed at the end of the round before has destroyed the last
    // one.
    for (void (BattleLogPopupUI::*button)() :
         {&BattleLogPopupUI::OnCloseClick, &BattleLogPopupUI::OnClaimClick, &BattleLogPopupUI::OnReplayClick}) {
        // No frame runs between this call and the checks, so OnItemClick has to return a window
        // whose texts and army icons are already filled in.
        BattleLogPopupUI* popup = inbox->OnItemClick(model);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->_txtPlayerName), "Orlaith");
        EXPECT_EQ(TextOf(popup->_txtCasualties), "12.34");
        EXPECT_EQ(TextOf(popup->_txtGold), "1500");
        EXPECT_EQ(TextOf(popup->_txtFood), "700");
        EXPECT_EQ(TextOf(popup->_txtSteel), "300");
        EXPECT_EQ(TextOf(popup->_txtGloryPoint), "21");
        EXPECT_EQ(TextOf(popup->_txtPlayerGloryPoint), "1100");
        EXPECT_EQ(TextOf(popup->_txtLevel), "8");
        std::vector<CharIconUI*> icons = popup->_charIconContent->GetObject()->GetComponentsInChildren<CharIconUI>();
        // Fatal on purpose: the loop below pairs icon i with army entry i, so differing counts
        // would read past the end of one of the lists. The pairing also pins the icons to the
        // army's order.
        ASSERT_EQ(icons.size(), model->_armyData->charDatas.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            const CharData_Battle& entry = *model->_armyData->charDatas[i];
            EXPECT_EQ(icons[i]->_charId, entry._charId);
            EXPECT_EQ(icons[i]->_txtLevel->text(), std::to_string(entry._level));
            // Only troops show how many there were.
            EXPECT_EQ(icons[i]->_txtQuantity->GetObject()->ActiveSelf(), entry._charType == CharType::Troop);
        }
        (popup->*button)();
        Frames();
        EXPECT_TRUE(Live<BattleLogPopupUI>().empty());
    }
}

// A Persian reader meets the loot from the right, the gold first, and each
// icon at the right of its figure; an English one the other way round.
TEST_F(InboxScreens, InPersianTheLootRunsFromTheRightWithEachIconAfterItsFigure) {
    using Qirv::Localization::Translator;
    preview->OpenInbox();
    Frames();
    InboxUI* inbox = world->FindObjectOfType<InboxUI>();
    ASSERT_NE(inbox, nullptr);
    // In the piece's parent's units: the pop-up is drawn on no window here.
    auto centreX = scenetest::LocalCentreX;
    // The default language comes last, so the shared translator is back on it when the loop ends.
    for (const char* language : {Translator::kPersian, Translator::kDefaultLanguage}) {
        SCOPED_TRACE(language);
        // The language is switched before the window is opened, so the new window is built and
        // laid out under it.
        Translator::Default().SetCurrentLanguage(language);
        // Wrapping one side in a std::string compares the characters; two bare C strings would
        // compare addresses.
        const bool persian = language == std::string(Translator::kPersian);
        BattleLogPopupUI* popup = inbox->OnItemClick(Log(true, "Orlaith", 0.5f));
        ASSERT_NE(popup, nullptr);
        Frames();
        // A figure's parent is the pair that holds the figure and its icon. Comparing the pairs
        // rather than the figures tells the order of the loot itself, apart from the order inside
        // each pair.
        engine::Object* gold = popup->_txtGold->GetObject()->GetTransform()->Parent()->GetObject();
        engine::Object* glory = popup->_txtGloryPoint->GetObject()->GetTransform()->Parent()->GetObject();
        // One check serves both languages: with persian true the gold must lie further right than
        // the glory, with persian false it must not.
        EXPECT_EQ(centreX(gold) > centreX(glory), persian);
        for (const engine::Ref<engine::Text>& figure :
             {popup->_txtGold, popup->_txtFood, popup->_txtSteel, popup->_txtGloryPoint}) {
            engine::Object* pair = figure->GetObject()->GetTransform()->Parent()->GetObject();
            SCOPED_TRACE(pair->Name());
            engine::Object* icon = pair->Find("Icon");
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(centreX(icon) > centreX(figure->GetObject()), persian);
            // The figure leans on its icon.
            EXPECT_EQ(figure->GetAlignment(), persian ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft);
        }
        popup->OnCloseClick();
        Frames();
    }
}

// Only the details' own close control shows while they are open: their
// window lies over the whole inbox, drawn after it. In Persian each of its
// rows reads from the right: the level first, the army's first card and
// Claim at the right end.
TEST_F(InboxScreens, TheDetailsCoverTheInboxAndInPersianEachRowReadsFromTheRight) {
    using Qirv::Localization::Translator;
    preview->OpenInbox();
    Frames();
    InboxUI* inbox = world->FindObjectOfType<InboxUI>();
    ASSERT_NE(inbox, nullptr);
    engine::Object* inboxClose = inbox->GetObject()->Find("Frame/butClose");
    ASSERT_NE(inboxClose, nullptr);
    auto model = Log(true, "Orlaith", 0.5f);
    model->_armyData = std::make_shared<ArmyData_Battle>(ArmyData_Battle(preview->stage->Army));
    // Across the game canvas both windows stand on.
    auto centreX = scenetest::WorldCentreX;
    for (const char* language : {Translator::kPersian, Translator::kDefaultLanguage}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        const bool persian = language == std::string(Translator::kPersian);
        BattleLogPopupUI* popup = inbox->OnItemClick(model);
        ASSERT_NE(popup, nullptr);
        Frames();
        engine::Object* root = popup->GetObject();
        engine::Object* frame = root->Find("Frame");
        ASSERT_NE(frame, nullptr);
        // The details' frame lies over the inbox's, and their close control,
        // which stands out past the corner, over the inbox's.
        auto covers = [](engine::Object* over, engine::Object* under) {
            // The upper rectangle has to reach at least as far as the lower one on all four sides,
            // and shared edges count. For a lower one from 10 to 30 across, the upper must start
            // at 10 or less and end at 30 or more. The width test keeps a rectangle that was never
            // laid out from passing as covered.
            const engine::Rect a = over->GetTransform()->WorldRect(), b = under->GetTransform()->WorldRect();
            return b.width > 0 && a.x <= b.x && a.y <= b.y && a.x + a.width >= b.x + b.width &&
                   a.y + a.height >= b.y + b.height;
        };
        EXPECT_TRUE(covers(frame, inbox->GetObject()->Find("Frame")));
        EXPECT_TRUE(covers(root->Find("Frame/butClose"), inboxClose));
        // Sibling indices can only be compared under one parent, so the shared parent is checked
        // first. The higher index then means that the details are drawn later, on top.
        EXPECT_EQ(root->Parent(), inbox->GetObject()->Parent());
        EXPECT_GT(root->GetTransform()->SiblingIndex(), inbox->GetObject()->GetTransform()->SiblingIndex());

        engine::Object* level = popup->_txtLevel->GetObject()->GetTransform()->Parent()->GetObject();
        engine::Object* glory = popup->_txtPlayerGloryPoint->GetObject()->GetTransform()->Parent()->GetObject();
        EXPECT_EQ(centreX(level) > centreX(glory), persian);
        // Nothing is drawn here, so the army is laid out by hand.
        engine::LayoutSystem::Run(*popup->_charIconContent->GetObject());
        std::vector<CharIconUI*> army = popup->_charIconContent->GetObject()->GetComponentsInChildren<CharIconUI>();
        ASSERT_GE(army.size(), 2u);
        // The icons come in hierarchy order, so front() is the army's first card. Only its place
        // on screen changes with the language, not its place in the list.
        EXPECT_EQ(centreX(army.front()->GetObject()) > centreX(army.back()->GetObject()), persian);
        engine::Object* claim = root->Find("Frame/Buttons/btnClaim");
        engine::Object* replay = root->Find("Frame/Buttons/btnReplay");
        ASSERT_TRUE(claim && replay);
        EXPECT_EQ(centreX(claim) > centreX(replay), persian);
        popup->OnCloseClick();
        Frames();
    }
}

// Each way out is tried on a window of its own. The answers are gathered in a list, so a callback
// that never comes or comes twice fails just as a wrong answer does.
TEST_F(InboxScreens, TheScoutingQuestionAnswersOnceWhicheverWayItCloses) {
    struct Way {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing and convert to
        // it.
        void (*act)(Popup_ConfirmScout*);
        std::vector<bool> heard;
    };
    const Way ways[] = {
        {"confirm", [](Popup_ConfirmScout* p) { p->Confirm(); }, {true}},
        {"close", [](Popup_ConfirmScout* p) { p->Close(); }, {false}},
        {"back key", [](Popup_ConfirmScout* p) { p->BackPressed(); }, {false}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        engine::Object* made = engine::Instantiate(preview->scoutRef);
        auto* popup = made->GetComponent<Popup_ConfirmScout>();
        std::vector<bool> heard;
        popup->Show([&](bool yes) { heard.push_back(yes); });
        Frames();
        way.act(popup);
        // The answers are compared after these frames, so one sent a second time while the window
        // is being destroyed would be caught too.
        Frames();
        EXPECT_EQ(heard, way.heard);
        EXPECT_TRUE(Live<Popup_ConfirmScout>().empty());
    }
}

// Needs no scene, as Spy is used entirely through static calls. Its state therefore outlasts the
// test, which begins with Scout(true) to get an empty history.
TEST(InboxSpy, ScoutingLastsUntilTheReplyAndTheHistoryCanStartAfresh) {
    Spy::Scout(true);
    EXPECT_TRUE(Spy::Scouting());
    EXPECT_TRUE(Spy::ScoutHistory().empty());
    Spy::OnScoutResponse(std::string("defender"));
    EXPECT_FALSE(Spy::Scouting());
    // any_cast throws unless the type matches exactly. The reply above is therefore wrapped in a
    // std::string rather than passed as a bare literal.
    EXPECT_EQ(std::any_cast<std::string>(Spy::Result()), "defender");
    Spy::Scout(false);
    EXPECT_TRUE(Spy::Scouting());
    // Starting to scout again drops the previous reply, so an old result can't be taken for the
    // new one.
    EXPECT_FALSE(Spy::Result().has_value());
}

// The header keeps two name labels, one for each reading direction, and shows the one that suits
// the current language. The last pass leaves the language on Iran, which the Persian name at the
// end relies on.
TEST_F(InboxScreens, TheOpponentsNameGoesRightToLeftInPersian) {
    for (const char* language : {"English", "Iran"}) {
        SCOPED_TRACE(language);
        Qirv::Localization::Translator::Default().SetCurrentLanguage(language);
        RaidRewardHud* header = preview->raidHeader.Get();
        // Both passes start from the English arrangement, so in the Persian pass the header itself
        // has to swap the labels.
        header->txtEnemyName->GetObject()->SetActive(true);
        header->txtEnemyNameIranFormat->GetObject()->SetActive(false);
        preview->ShowRaidHeader();
        const bool persian = std::string(language) == "Iran";
        engine::Text* shown = persian ? header->txtEnemyNameIranFormat.Get() : header->txtEnemyName.Get();
        // Read as drawn, left to right: a Latin name is never mirrored.
        EXPECT_EQ(DrawnLeftToRight(shown), "Orlaith");
        EXPECT_TRUE(shown->GetObject()->ActiveSelf());
        EXPECT_EQ(header->txtEnemyName->GetObject()->ActiveSelf(), !persian);
        EXPECT_TRUE(header->trophyNode->ActiveSelf());
        EXPECT_EQ(header->txtEnemyLevel->GetText(), "9");
        EXPECT_EQ(header->txtEnemyTrophy->GetText(), "1240 <sprite name=trophy>");
        EXPECT_NE(header->txtChangedGp->GetComponent<engine::Text>()->GetText().find("+24"), std::string::npos);
    }
    // A Persian name is drawn joined, in the order a left-to-right renderer shows it.
    const std::string dariush = "داریوش";
    // The tail after the space must not reach the screen: the check below expects the label to
    // hold the name alone.
    preview->opponentName = dariush + " _4F2A91";
    preview->ShowRaidHeader();
    EXPECT_EQ(DrawnLeftToRight(preview->raidHeader->txtEnemyNameIranFormat.Get()), MonoEx::Persian(dariush));
}

// Runs one header through a series of skins, so each expectation depends on the calls before it
// and the steps can't be reordered freely.
TEST_F(InboxScreens, TheLevelFrameWearsOnlyAnActiveSkinItKnows) {
    RaidRewardHud* header = preview->raidHeader.Get();
    header->GetObject()->SetActive(true);
    engine::Object* root = header->GetObject();
    // Makes a level icon by hand under the header. Its label is created and assigned before
    // FinishBuilding, so the icon is complete by the time it is finished.
    auto icon = [&](const char* name) {
        engine::Object* o = world->CreateUnbuilt(name, root);
        auto* i = o->AddComponent<IconLevel>();
        engine::Object* text = world->CreateUnbuilt("Text", o);
        i->_txtLevel = engine::Ref<engine::Text>(text->AddComponent<engine::Text>());
        world->FinishBuilding(o);
        return engine::Ref<IconLevel>(i);
    };
    header->iconLevelNormal = icon("Normal");
    header->iconLevelSanguor = icon("Sanguor");
    header->iconLevelHeaven = icon("Heaven");
    // Only the normal icon is given the level. Finding 7 on the Sanguor icon later shows that the
    // header carried the text over when it changed icons.
    header->iconLevelNormal->_txtLevel->SetText("7");
    auto skin = [](const std::string& id, double days) {
        auto s = std::make_shared<SkinData>();
        s->Id = id;
        // The end date is counted in seconds from now: 2 days lie 172800 ahead and the skin is
        // active, while -1 lies a day back and it has expired.
        s->EndDate = RecordClock::Now() + days * 86400;
        return s;
    };
    // Reads the icons in the order normal, Sanguor, Heaven, which is the order of the lists
    // expected below.
    auto active = [&] {
        return std::vector<bool>{header->iconLevelNormal->GetObject()->ActiveSelf(),
                                 header->iconLevelSanguor->GetObject()->ActiveSelf(),
                                 header->iconLevelHeaven->GetObject()->ActiveSelf()};
    };
    header->SetLevelSkin(skin("Skin.Level.Sanguor", 2));
    // Heaven is still on because the icons start out active and this call only exchanges the
    // normal icon for Sanguor's. The next call, without a skin, is the first to turn it off.
    EXPECT_EQ(active(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(header->iconLevelSanguor->_txtLevel->GetText(), "7");
    header->SetLevelSkin(nullptr);
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
    // An expired skin counts as no skin at all, so the normal icon stays.
    header->SetLevelSkin(skin("Skin.Level.Heaven", -1));  // expired
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
    header->SetLevelSkin(skin("Skin.Level.Heaven", 2));
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));
    header->SetLevelSkin(skin("Skin.Level.Autumn", 2));  // unknown: nothing changes
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));
}

TEST_F(InboxScreens, TheMerchantWearsTheCaravansSeasonSkin) {
    RaidRewardHud* header = preview->raidHeader.Get();
    header->GetObject()->SetActive(true);
    Frames();
    auto* animator = header->_merchant->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    auto skin = [](const std::string& id, double days) {
        auto s = std::make_shared<SkinData>();
        s->Id = id;
        s->EndDate = RecordClock::Now() + days * 86400;
        return s;
    };
    // The expected look is the animator's Sanguor parameter: 1 for Heaven, 0.5 for Sanguor and 0
    // without an active skin.
    struct Case {
        std::shared_ptr<SkinData> skin;
        float look;
    };
    // Each row starts from the look the one before left.
    for (const Case& c : {Case{skin("Skin.Caravan.Heaven", 1), 1.f}, Case{skin("Skin.Caravan.Autumn", 1), 1.f},
                          Case{skin("Skin.Caravan.Sanguor", 1), 0.5f}, Case{skin("Skin.Caravan.Heaven", -1), 0.f},
                          Case{skin("Skin.Caravan.Sanguor", 1), 0.5f}, Case{nullptr, 0.f}}) {
        header->SetMerchantSkin(c.skin);
        EXPECT_FLOAT_EQ(animator->GetFloat("Sanguor"), c.look) << (c.skin ? c.skin->Id : "no skin");
    }
}

TEST_F(InboxScreens, TheLeagueShowsEachGroupsChestAtItsPlaceAndTheLimits) {
    // League indices count from zero, so 1 is the second place in each chest group. The cards
    // helper below reads Data[1] for that reason, and the two have to change together.
    preview->leagueIndex = 1;
    preview->OpenLeague();
    Frames();
    auto* popup = world->FindObjectOfType<Popup_LeagueRewardInfo>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleText()->GetText(), "Silver League");
    // Lists the count on each chest in child order, so one comparison checks how many chests there
    // are, their order and their numbers.
    auto counts = [](engine::Transform* node) {
        std::vector<std::string> out;
        for (ChestLeagueInfo* c : node->GetObject()->GetComponentsInChildren<ChestLeagueInfo>())
            out.push_back(c->_txtQuantity->GetText());
        return out;
    };
    // The expected number is read from the chest asset itself, so rebalancing the chests doesn't
    // break the test.
    auto cards = [&](const char* group) {
        return "x" + std::to_string(engine::Resources::Load<ChestInfoGroupAsset>(group)->Data[1]->CardCount);
    };
    EXPECT_EQ(counts(popup->_battleRewardNode.Get()),
              (std::vector<std::string>{cards("data/chests/Chest.Fire"), cards("data/chests/Chest.Fortune")}));
    EXPECT_EQ(counts(popup->_defendRewardNode.Get()), (std::vector<std::string>{cards("data/chests/Chest.Fortune")}));
    EXPECT_EQ(popup->_txtCardCommonDonate->GetText(), "10");
    EXPECT_EQ(popup->_txtCardRareDonate->GetText(), "1");
    EXPECT_EQ(popup->_txtCardCommonRequest->GetText(), "10");
    EXPECT_EQ(popup->_txtCardRareRequest->GetText(), "1");
    popup->Close();
    Frames();

    // A place past a group's chests shows no count.
    preview->leagueIndex = 99;
    preview->OpenLeague();
    Frames();
    popup = Live<Popup_LeagueRewardInfo>().front();
    // The defend list still holds one chest entry, so an index beyond the data neither drops the
    // entry nor reads outside the group.
    EXPECT_EQ(counts(popup->_defendRewardNode.Get()), (std::vector<std::string>{""}));
}

TEST_F(InboxScreens, TheStageWindowShowsStarsRewardsAndLocksFight) {
    struct Case {
        int score;
        bool unlocked;
        size_t rewards, cardRewards;
        bool claimed, claimed3;
    };
    // The rows follow a stage's progress. Unbeaten, it offers both sets of rewards; with one star
    // the first set is claimed and the three-star set is still on offer; with three stars both are
    // claimed and neither is listed.
    for (const Case& c :
         {Case{0, false, 2, 2, false, false}, Case{1, true, 0, 2, true, false}, Case{3, true, 0, 0, true, true}}) {
        SCOPED_TRACE(c.score);
        preview->stageScore = c.score;
        if (c.unlocked)
            preview->OpenStage();
        else
            preview->OpenLockedStage();
        Frames();
        Popup_Stage* popup = Live<Popup_Stage>().front();
        EXPECT_EQ(popup->StageId(), "Campaign.2.Stage.3");
        EXPECT_EQ(popup->ChapterId(), "Campaign.2");
        EXPECT_EQ(popup->_btnFight->ActiveSelf(), c.unlocked);
        EXPECT_EQ(popup->_txtWarning->ActiveSelf(), !c.unlocked);
        // Star i is lit when i is below the score: a score of 1 lights star 0 only, 3 lights stars
        // 0, 1 and 2. The cast keeps the comparison between signed numbers.
        for (size_t i = 0; i < popup->_stars.size(); ++i)
            EXPECT_EQ(popup->_stars[i]->GetColor(),
                      int(i) < c.score ? popup->_enableStarColor : popup->_disableStarColor);
        auto made = [](engine::Transform* node) {
            return node->GetObject()->GetComponentsInChildren<StageRewardItem_UI>().size();
        };
        EXPECT_EQ(made(popup->_rewardNode.Get()), c.rewards);
        EXPECT_EQ(made(popup->_rewardNode3Star.Get()), c.cardRewards);
        EXPECT_EQ(popup->_claimedNode->ActiveSelf(), c.claimed);
        EXPECT_EQ(popup->_claimedNode3Star->ActiveSelf(), c.claimed3);
        // The enemy's cards: knights, bowmen, templars and the general.
        EXPECT_EQ(popup->_stageInfoCardBar->nodeEnemy->GetObject()->GetComponentsInChildren<CardBattle>().size(), 4u);
        popup->Close();
        Frames();
    }
}

// The stage window's enemy cards keep the field's order in either language,
// as the battle's card bars do: Persian turns the row round no more, so each
// card stands where it stands in English, the first at the left.
TEST_F(InboxScreens, TheStageWindowsEnemyCardsKeepTheFieldsOrderInBothLanguages) {
    using Qirv::Localization::Translator;
    // Holds one list of card ids for each language. The loop checks that each list runs from left
    // to right on screen, and the comparison after it that both lists are the same; together they
    // fix every card's place.
    std::vector<std::vector<std::string>> seen;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        preview->OpenStage();
        Frames();
        Popup_Stage* popup = Live<Popup_Stage>().front();
        engine::Object* row = popup->_stageInfoCardBar->nodeEnemy->GetObject();
        // The row is laid out by hand, so that the positions compared below are up to date.
        engine::LayoutSystem::Run(*row);
        std::vector<CardBattle*> cards = row->GetComponentsInChildren<CardBattle>();
        ASSERT_GE(cards.size(), 2u);
        std::vector<std::string> ids;
        for (size_t i = 0; i < cards.size(); ++i) {
            ids.push_back(cards[i]->CharId());
            if (i > 0) {
                EXPECT_LT(WorldCentreX(cards[i - 1]->GetObject()), WorldCentreX(cards[i]->GetObject()))
                    << ids.back() << " stands left of the card before it";
            }
        }
        seen.push_back(ids);
        popup->Close();
        Frames();
    }
    // This loop ends on Persian, so the shared translator has to be put back by hand.
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
    EXPECT_EQ(seen.front(), seen.back()) << "the same cards in the same order";
}

TEST_F(InboxScreens, FightCallsBackOnlyWhenGivenACallback) {
    engine::Object* made = engine::Instantiate(preview->stageRef);
    auto* popup = made->GetComponent<Popup_Stage>();
    int fights = 0;
    popup->ShowWithStage(std::make_shared<StageNodeData>(), "", {}, {}, true, [&] { ++fights; });
    popup->OnFightButtonClick();
    EXPECT_EQ(fights, 1);
    // Shows the same window again without a callback. The count staying at 1 proves that the
    // earlier callback was replaced rather than kept, and that Fight copes with having none.
    popup->ShowWithStage(std::make_shared<StageNodeData>(), "", {}, {}, true, nullptr);
    popup->OnFightButtonClick();
    EXPECT_EQ(fights, 1);
    popup->Close();
    Frames();
}

TEST_F(InboxScreens, StarsFillTheBarAndEachChestPopsUpAtItsMark) {
    // A value below one half gives one star, and one half or more gives two. 0.5 itself already
    // belongs to the upper half.
    EXPECT_EQ(TestAnimation::StarCount(0.f), 1);
    EXPECT_EQ(TestAnimation::StarCount(0.49f), 1);
    EXPECT_EQ(TestAnimation::StarCount(0.5f), 2);
    EXPECT_EQ(TestAnimation::StarCount(0.999f), 2);

    TestAnimation* trial = preview->starTrial.Get();
    auto interactable = [](const engine::Ref<engine::Object>& chest) {
        return chest->GetComponent<engine::Button>()->IsInteractable();
    };
    // Each AddStar brings exactly one star, so fourteen calls stop just short of the first chest.
    // The chest must still be locked and its mark still showing.
    for (int i = 0; i < 14; ++i) preview->AddStar();
    EXPECT_EQ(trial->_txtStar->GetText(), "14<sprite name=star>");
    EXPECT_FALSE(interactable(trial->_15starChest));
    EXPECT_TRUE(trial->_15Mark->ActiveSelf());
    preview->AddStar();
    // The fifteenth star is enough: reaching the mark opens the chest, without having to pass it.
    // The button goes live and the mark disappears together, while the chest at 30 stays locked.
    EXPECT_TRUE(interactable(trial->_15starChest));
    EXPECT_FALSE(trial->_15Mark->ActiveSelf());
    EXPECT_FALSE(interactable(trial->_30starChest));
    for (int i = 0; i < 15; ++i) preview->AddStar();
    // Fifteen and fifteen more make 30. The slider holds the star count itself, not a fraction of
    // the bar.
    EXPECT_EQ(trial->_starSlider->Value(), 30.f);
    EXPECT_TRUE(interactable(trial->_30starChest));
    EXPECT_FALSE(trial->_30Mark->ActiveSelf());
}
