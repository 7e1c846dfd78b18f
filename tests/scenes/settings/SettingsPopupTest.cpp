// The settings and language pop-ups from their shipped templates, opened
// from the loading screen's gear: what they show, what the switches and
// language buttons change, the support mail's link, and the pop-ups that
// no flow opens.
#include "../../engine/render/HiddenDisplay.h"
#include "../ScreenBox.h"
#include "../loading/LoadingFixture.h"

#include <fmt/format.h>

#include "data/catalogue/Configs.h"
#include "data/catalogue/KEYS.h"
#include "engine/content/Instantiate.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Toast.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/settings/Popup_ConfirmAccount.h"
#include "scenes/settings/Popup_Language.h"
#include "scenes/settings/Popup_Setting.h"
#include "scenes/settings/SettingsPopup.h"

using namespace loadingtest;
using Qirv::Localization::Translator;
using Qirv::Sound::SoundManager;

namespace {

struct Settings : LoadingFixture {
    void SetUp() override {
        LoadingFixture::SetUp();
        SoundManager::BGM_SetMute(false);
        SoundManager::SFX_SetMute(false);
    }
    void TearDown() override {
        SoundManager::BGM_SetMute(false);
        SoundManager::SFX_SetMute(false);
        LoadingFixture::TearDown();
    }
    Popup_Setting* OpenSettings() {
        Open();
        Object* gear = Opening()->GetObject()->Find("btnSettings");
        if (!gear) return nullptr;
        gear->GetComponent<engine::Button>()->Click();
        Frames(3);
        return dynamic_cast<Popup_Setting*>(Popup::Top());
    }
    std::vector<std::string> LanguageOrder(Popup_Language* popup) {
        std::vector<std::string> order;
        Object* list = popup->GetObject()->Find("Frame/Body/List");
        for (size_t i = 0; i < list->ChildCount(); ++i)
            order.push_back(list->Child(i)->GetComponent<Button_Language>()->language);
        return order;
    }
};

}  // namespace

TEST(SettingsTexts, AccountMaskAndServerLabel) {
    struct {
        const char* account;
        const char* shown;
    } accounts[] = {
        {"abcdefghijk", "abcd****fghijk"}, {"abcdefgh", "abcdefgh"}, {"abcdefghi", "abcd****defghi"}, {"", ""}};
    for (auto& a : accounts) EXPECT_EQ(Popup_Setting::MaskAccount(a.account), a.shown) << a.account;
    struct {
        const char* id;
        const char* label;
    } servers[] = {{"srv07", "XX07"}, {"c", "XXc"}, {"", "XX"}, {"42", "XX42"}};
    for (auto& s : servers) EXPECT_EQ(Popup_Setting::ServerLabel(s.id), s.label) << s.id;
}

// The player id goes into the mail link encoded: an id cannot add fields
// to the mail or change its address.
TEST(SettingsTexts, SupportMailEncodesThePlayerId) {
    std::string plain = Popup_Setting::SupportMailLink("A1B2");
    EXPECT_EQ(plain.rfind("mailto:", 0), 0u);
    EXPECT_NE(plain.find("?subject=%5BVmk%5D%5BA1B2%5DSupport&body=A1B2"), std::string::npos);
    std::string hostile = Popup_Setting::SupportMailLink("x&cc=a@b.c?bcc=d e#");
    EXPECT_EQ(hostile.find("&cc="), std::string::npos);
    EXPECT_EQ(hostile.find('@', hostile.find('?')), std::string::npos);
    EXPECT_NE(hostile.find("&body=x%26cc%3Da%40b.c%3Fbcc%3Dd%20e%23"), std::string::npos);
    EXPECT_EQ(Popup_Setting::PercentEncode("\xd8\xa8"), "%D8%A8");  // Persian letters pass as UTF-8 bytes
}

// What the pop-up reads before its first frame: the stored server, the
// linked account (masked) or the link button, and the switches' state.
TEST_F(Settings, ShowsTheStoredStateOnce) {
    prefs->SetString(KEYS::PREFS.PLAYFAB_SERVER_ID, "srv07");
    SoundManager::BGM_SetMute(true);
    Player* player = Player::Create(LoadingController::kPlayerName);
    player->SetLinkedAccount("abcdefghijk");
    player->SetPlayerId("A1B2C3");
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ServerText()->GetParams(), std::vector<std::string>{"XX07"});
    // The id shows as it stands; its caption is a phrase, so it turns with
    // the language.
    EXPECT_EQ(settings->PlayerIdText()->text(), "A1B2C3");
    auto* caption = settings->GetObject()->Find("Frame/Body/PlayerIdCaption");
    ASSERT_NE(caption, nullptr);
    auto* captionText = caption->GetComponent<engine::Text>();
    EXPECT_EQ(captionText->GetText(), "ID");
    Translator::Default().SetCurrentLanguage(Translator::kPersian);
    EXPECT_NE(captionText->GetText(), "ID");
    EXPECT_EQ(captionText->GetText().find('<'), std::string::npos) << captionText->GetText();
    Translator::Default().SetCurrentLanguage("English");
    EXPECT_EQ(captionText->GetText(), "ID");
    EXPECT_TRUE(settings->LinkAccountText()->GetObject()->ActiveSelf());
    EXPECT_EQ(settings->LinkAccountText()->text(), "abcd****fghijk");
    EXPECT_FALSE(settings->LinkButton()->GetObject()->ActiveSelf());
    EXPECT_FALSE(settings->MusicToggle()->IsOn());
    EXPECT_TRUE(settings->SoundToggle()->IsOn());
    EXPECT_TRUE(SoundManager::BGM_IsMute()) << "showing the state writes nothing back";

    // A linked account can be asked about unlinking; neither answer changes it.
    settings->LinkAccountText()->GetComponent<engine::Button>()->Click();
    auto* question = dynamic_cast<Popup_Confirm*>(Popup::Top());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Content()->PhraseName(), "do you want to unlink?");
    for (auto* words : {question->Title(), question->Content(), question->ButtonLabel()})
        EXPECT_NE(words->GetComponent<engine::Text>()->GetText(), "<" + words->PhraseName() + ">")
            << "a phrase of its own";
    EXPECT_EQ(question->ButtonColor(), (engine::Color{0, 0, 1, 1}));
    question->Confirm();
    EXPECT_EQ(player->LinkAccount(), "abcdefghijk");
}

// Every row is a caption and what it names: in English the caption leads
// from the left, in Persian it stands at the right with its text against
// the right edge, and the switch, button or value lies across from it.
TEST_F(Settings, EachRowReadsFromItsLanguagesSide) {
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    Object* root = settings->GetObject();
    const std::pair<const char*, const char*> rows[] = {
        {"Frame/Body/PlayerIdCaption", "Frame/Body/PlayerId"},  {"Frame/Body/PlayerIdCaption", "Frame/Body/Server"},
        {"Frame/Body/Music/Label", "Frame/Body/Music/Switch"},  {"Frame/Body/Sound/Label", "Frame/Body/Sound/Switch"},
        {"Frame/Body/LanguageLabel", "Frame/Body/btnLanguage"},
    };
    // Back to English as well: the rows turn with the language while shown.
    for (const char* language : {"English", Translator::kPersian, "English"}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        const bool rtl = std::string(language) == Translator::kPersian;
        Frames(1);
        engine::LayoutSystem::Run(*root);
        for (auto [captionPath, controlPath] : rows) {
            Object* caption = root->Find(captionPath);
            Object* control = root->Find(controlPath);
            ASSERT_NE(caption, nullptr) << captionPath;
            ASSERT_NE(control, nullptr) << controlPath;
            const scenetest::Box c = scenetest::OnScreen(caption), k = scenetest::OnScreen(control);
            EXPECT_EQ(c.x0 > k.x0, rtl) << captionPath << " at " << c << ", " << controlPath << " at " << k;
            EXPECT_EQ(caption->GetComponent<engine::Text>()->GetAlignment(),
                      rtl ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft)
                << captionPath;
        }
    }
}

TEST_F(Settings, WithoutAPlayerOrAccountOffersTheLink) {
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ServerText()->GetParams(), std::vector<std::string>{"XX"});
    EXPECT_FALSE(settings->LinkAccountText()->GetObject()->ActiveSelf());
    EXPECT_TRUE(settings->LinkButton()->GetObject()->ActiveSelf());
    prefs->SetInt(KEYS::PREFS.ACCOUNT_LOGIN_SHOWED, 1);
    settings->LinkButton()->Click();
    EXPECT_EQ(prefs->GetInt(KEYS::PREFS.ACCOUNT_LOGIN_SHOWED, -1), 0);
    settings->OnUnlinkClick();  // nothing linked: nothing to ask
    EXPECT_EQ(Popup::Top(), settings);
}

// Link account only asks the sign-in again, with no notice; Contact support
// hands the mail to the desktop without one, and only when no program takes
// it says so, with the address to write to where the build has one.
TEST_F(Settings, OnlyAMailNoProgramTakesLeavesANotice) {
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    auto notices = [] {
        std::vector<std::string> out;
        if (auto* toast = Qirv::Toast::Toast::Instance())
            for (auto* t : toast->GetObject()->GetComponentsInChildren<engine::Text>())
                if (t->GetObject()->ActiveInHierarchy() && !t->GetText().empty()) out.push_back(t->GetText());
        return out;
    };
    auto shows = [&](const std::string& part) {
        for (const auto& n : notices())
            if (n.find(part) != std::string::npos) return true;
        return false;
    };
    settings->LinkButton()->Click();
    Frames(2);
    EXPECT_TRUE(notices().empty()) << ::testing::PrintToString(notices());
    Object* contact = settings->GetObject()->Find("Frame/Body/btnContact");
    ASSERT_TRUE(contact);
    contact->GetComponent<engine::Button>()->Click();
    Frames(2);
    if (shows("No mail program was found")) {
        if (!Configs::SUPPORT_EMAIL().empty()) {
            EXPECT_TRUE(shows("Support: " + Configs::SUPPORT_EMAIL())) << ::testing::PrintToString(notices());
        }
    } else {
        EXPECT_TRUE(notices().empty()) << "a mail handed on needs no notice: " << ::testing::PrintToString(notices());
    }
    EXPECT_EQ(Popup::Top(), settings) << "the settings stay open";
}

// A button's caption, a Persian one's dots and tails too, stands inside the
// gold line drawn round its plate's face, at every window shape.
TEST_F(Settings, ButtonCaptionsStandInsideTheirPlatesGoldLine) {
    // The letters' shapes come from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    Object* root = settings->GetObject();
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
        for (auto [w, h] : scenetest::kWindowSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, w, h));
            Translator::Default().SetCurrentLanguage(language);
            engine::Screen::SetSize(w, h);
            Frames(2);
            engine::LayoutSystem::Run(*root);
            for (const char* path : {"Frame/Body/btnLanguage", "Frame/Body/btnLink", "Frame/Body/btnContact"}) {
                Object* button = root->Find(path);
                ASSERT_NE(button, nullptr) << path;
                // The plate's corners keep their drawn size: the gold line, three
                // units wide, runs 24 units under its top and 34 above its foot;
                // the letters may meet its inner edge but never reach its middle.
                const scenetest::Box plate = scenetest::OnScreen(button);
                const float unit = (plate.y1 - plate.y0) / button->GetTransform()->Size().y;
                const float lineTop = plate.y0 + 24 * unit, lineFoot = plate.y1 - 34 * unit;
                auto* caption = button->Find("Label")->GetComponent<engine::Text>();
                const scenetest::Box letters = scenetest::Inked(caption);
                ASSERT_FALSE(letters.Empty()) << path << ": no letters drawn";
                const float high = letters.y0, low = letters.y1;
                EXPECT_GE(high, lineTop) << path << ": [" << caption->GetText() << "] crosses the line above it, "
                                         << high << " over " << lineTop;
                EXPECT_LE(low, lineFoot) << path << ": [" << caption->GetText() << "] crosses the line below it, "
                                         << low << " under " << lineFoot;
            }
        }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

// At every window shape the notices of Contact support, the newest and the
// one it pushes up, stand on the screen clear of Link account and Contact
// support at every frame while the older glides.
TEST_F(Settings, TheNoticesReadClearOfLinkAndContact) {
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    Object* link = settings->GetObject()->Find("Frame/Body/btnLink");
    Object* contact = settings->GetObject()->Find("Frame/Body/btnContact");
    ASSERT_TRUE(link && contact);
    for (auto [w, h] : scenetest::kWindowSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        Frames(2);
        const scenetest::Box screen{0, 0, float(w), float(h)};
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                Frames(1);
                for (engine::Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
                auto* toast = Qirv::Toast::Toast::Instance();
                ASSERT_TRUE(toast);
                for (const auto& message : toast->Children()) {
                    if (!message) continue;
                    const scenetest::Box plate = scenetest::OnScreen(message.Get());
                    EXPECT_TRUE(plate.Within(screen)) << plate << " at frame " << i;
                    EXPECT_FALSE(plate.Meets(scenetest::OnScreen(link)))
                        << plate << " over " << scenetest::OnScreen(link) << " at frame " << i;
                    EXPECT_FALSE(plate.Meets(scenetest::OnScreen(contact)))
                        << plate << " over " << scenetest::OnScreen(contact) << " at frame " << i;
                }
            }
        };
        // Two notices: the older slides up a place over the frame.
        Qirv::Toast::Toast::Message(Popup_Setting::kNoMailPhrase);
        frames(2);
        Qirv::Toast::Toast::Message(Popup_Setting::kAddressPhrase, {"support@example.org"});
        frames(12);
        auto* toast = Qirv::Toast::Toast::Instance();
        ASSERT_TRUE(toast);
        ASSERT_GE(toast->Children().size(), 2u);
        // The notices go before the next shape.
        engine::Object::Destroy(toast->GetObject());
        Frames(1);
    }
}

// The switches write through at once and are stored for the next run.
TEST_F(Settings, SwitchesMuteAndAreStored) {
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    settings->MusicToggle()->Click();
    EXPECT_TRUE(SoundManager::BGM_IsMute());
    EXPECT_FALSE(SoundManager::SFX_IsMute());
    settings->SoundToggle()->Click();
    EXPECT_TRUE(SoundManager::SFX_IsMute());
    EXPECT_EQ(prefs->GetInt(SoundManager::kBgmMuteKey), 1);
    EXPECT_EQ(prefs->GetInt(SoundManager::kSfxMuteKey), 1);
    settings->MusicToggle()->Click();
    EXPECT_FALSE(SoundManager::BGM_IsMute());
}

// The current language heads the list when the pop-up opens; choosing
// another shipped language makes it current without reordering and moves
// the focus onto it; one the game does not ship says it is coming and
// changes nothing.
TEST_F(Settings, LanguagePopupChoosesAndOrders) {
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    Translator::Default().SetCurrentLanguage(Translator::kPersian);
    settings->OnLanguageClick();
    Frames(3);
    auto* languages = dynamic_cast<Popup_Language*>(Popup::Top());
    ASSERT_TRUE(languages);
    EXPECT_EQ(LanguageOrder(languages), (std::vector<std::string>{"Iran", "English"}));
    Button_Language* english = languages->Buttons()[0].Get();
    Button_Language* persian = languages->Buttons()[1].Get();
    EXPECT_TRUE(persian->Selected());
    EXPECT_FALSE(english->Selected());
    // The remote starts on the current language, at the head of the list.
    auto* layer = languages->GetComponent<DpadInput::DpadLayer>();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->CurrentItem(), nullptr);
    EXPECT_EQ(layer->CurrentItem()->GetObject(), persian->GetObject());

    english->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Translator::Default().CurrentLanguage(), "English");
    EXPECT_EQ(prefs->GetString(Translator::kLanguageKey), "English");
    EXPECT_TRUE(english->Selected());
    EXPECT_FALSE(persian->Selected());
    EXPECT_EQ(LanguageOrder(languages), (std::vector<std::string>{"Iran", "English"}));
    // The tapped language takes the focus: Persian is no longer lit as chosen.
    ASSERT_NE(layer->CurrentItem(), nullptr);
    EXPECT_EQ(layer->CurrentItem()->GetObject(), english->GetObject());
    EXPECT_TRUE(english->GetObject()->Find("FocusRing")->ActiveSelf());
    EXPECT_FALSE(persian->GetObject()->Find("FocusRing")->ActiveSelf());

    EXPECT_EQ(Qirv::Toast::Toast::Instance(), nullptr);
    english->language = "Klingon";
    languages->OnButtonClicked(english);
    EXPECT_EQ(Translator::Default().CurrentLanguage(), "English");
    EXPECT_FALSE(english->Selected());
    EXPECT_TRUE(Qirv::Toast::Toast::Instance()) << "it says the language is coming";
}

// Each language button's seal stands at the reader's start: at the left in
// English, at the right in Persian, and it turns back with the language.
TEST_F(Settings, LanguageSealsStandAtTheReadersStart) {
    using scenetest::WorldCentreX;
    Popup_Setting* settings = OpenSettings();
    ASSERT_TRUE(settings);
    settings->OnLanguageClick();
    Frames(3);
    auto* languages = dynamic_cast<Popup_Language*>(Popup::Top());
    ASSERT_TRUE(languages);
    for (const char* language : {"English", Translator::kPersian, "English"}) {
        SCOPED_TRACE(language);
        const bool persian = language == std::string(Translator::kPersian);
        Translator::Default().SetCurrentLanguage(language);
        Frames(2);
        for (const auto& button : languages->Buttons()) {
            Object* o = button->GetObject();
            Object* seal = o->Find("Seal");
            Object* label = o->Find("Label");
            ASSERT_TRUE(seal && label) << button->language;
            EXPECT_EQ(WorldCentreX(seal) > WorldCentreX(o), persian) << button->language;
            // The name keeps the middle of the button either way.
            EXPECT_NEAR(WorldCentreX(label), WorldCentreX(o), 1.0f) << button->language;
        }
    }
}

// The pop-ups no flow opens still work when opened, and a template that is
// missing gives nothing rather than a broken pop-up.
TEST_F(Settings, DormantPopups) {
    Open();
    EXPECT_EQ(SettingsPopup::ShowPopup(), nullptr);
    EXPECT_EQ(Popup::Top(), Opening());

    Object* o = engine::Instantiate("Popup/Popup_ConfirmAccount");
    ASSERT_TRUE(o);
    auto* account = o->GetComponent<Popup_ConfirmAccount>();
    std::vector<bool> answers;
    account->Show([&](bool yes) { answers.push_back(yes); });
    account->SetContent("Aldric", 12);
    EXPECT_EQ(account->Content()->GetParams(), (std::vector<std::string>{"Aldric", "12", "Aldric"}));
    Frames(2);
    account->OnNoClick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Popup::Top(), Opening());
    Object* again = engine::Instantiate("Popup/Popup_ConfirmAccount");
    ASSERT_TRUE(again);
    auto* second = again->GetComponent<Popup_ConfirmAccount>();
    second->Show([&](bool yes) { answers.push_back(yes); });
    Frames(2);
    second->OnYesClick();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Popup::Top(), Opening());

    Object* old = engine::Instantiate("Popup/SettingsPopup");
    ASSERT_TRUE(old);
    Player::Create(LoadingController::kPlayerName);
    prefs->SetString(KEYS::PREFS.PLAYFAB_USERNAME, "someone");
    old->GetComponent<SettingsPopup>()->Show();
    Frames(2);
    old->Find("Frame/Body/btnNewUser")->GetComponent<engine::Button>()->Click();
    Frames(3);
    EXPECT_EQ(Player::Default(), nullptr);
    EXPECT_EQ(prefs->GetString(KEYS::PREFS.PLAYFAB_USERNAME), "");
    ASSERT_TRUE(Controller()) << "the game starts over on the loading screen";
    EXPECT_EQ(Popup::Top(), Opening());
}
