// The smaller pieces of the loading family: the hidden developer entry's
// tap sequence, the screen for a player sent back, and the new-game
// question.
#include "LoadingFixture.h"

#include "engine/content/Instantiate.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/loading/DeveloperEntry.h"
#include "scenes/loading/LoadingKickedController.h"
#include "scenes/loading/Popup_NewGame.h"

using namespace loadingtest;

namespace {

struct EntryCase {
    const char* what;
    const char* taps;  // '1' or '2' a tap, '.' a pause of half the idle time, '_' a pause past it
    bool opens;
};

}  // namespace

// Three taps on the first spot, then two on the second, open the entry;
// anything out of order or left idle too long starts over.
TEST(DeveloperEntry, TapSequence) {
    int opened = 0;
    DeveloperEntry::SetOpener([&] { ++opened; });
    const EntryCase cases[] = {
        {"the sequence", "11122", true},
        {"slow but within the idle time", "1.1.1.2.2", true},
        {"one first tap short", "1122", false},
        {"a fourth first tap starts over", "111122", false},
        {"a second tap first starts over", "211122", true},
        {"a first tap among the second ones starts over", "1112122", false},
        {"idle too long forgets", "111_22", false},
        {"the sequence again after an idle start", "1_11122", true},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        DeveloperEntry entry;
        opened = 0;
        double now = 100;
        bool finished = false;
        for (const char* t = c.taps; *t; ++t) {
            if (*t == '.') now += DeveloperEntry::kIdleSeconds / 2;
            if (*t == '_') now += DeveloperEntry::kIdleSeconds + 0.1;
            if (*t == '1') finished = entry.TapFirst(now) || finished;
            if (*t == '2') finished = entry.TapSecond(now) || finished;
            now += 0.1;
        }
        EXPECT_EQ(finished, c.opens);
        EXPECT_EQ(opened, c.opens ? 1 : 0);
    }
    DeveloperEntry::SetOpener(nullptr);
}

namespace {

struct Kicked : LoadingFixture {
    LoadingKickedController* kicked = nullptr;
    void SetUp() override {
        LoadingFixture::SetUp();
        UseTable({{SceneType::Loading, "Loading"}, {SceneType::LoadingKicked, "LoadingKicked"}});
    }
    void Enter(BundlePtr bundle) {
        Open();
        Controller()->LoadScene(SceneType::LoadingKicked, false, std::move(bundle));
        Frames(4);
        kicked = dynamic_cast<LoadingKickedController*>(BaseController::Controller());
        ASSERT_TRUE(kicked);
    }
    std::string Phrase(const char* path) {
        for (Object* root : world->Roots())
            if (Object* o = root->Find(path))
                if (auto* t = o->GetComponent<Qirv::Localization::LocalBehaviour>()) return t->PhraseName();
        return "<none>";
    }
};

}  // namespace

// The sender's phrases and answer come with the scene change; the back key
// does nothing on this screen.
TEST_F(Kicked, ShowsTheSendersTextsAndAnswer) {
    int answered = 0;
    Enter(std::make_shared<BundleData>(LoadingKickData{"common.locked", "sync.button.yes", [&] { ++answered; }}));
    EXPECT_EQ(Phrase("Board/Info"), "common.locked");
    EXPECT_EQ(Phrase("Board/btnOk/Label"), "sync.button.yes");
    kicked->OnButtonClick();
    EXPECT_EQ(answered, 1);
    Press(engine::Key::Escape);
    EXPECT_EQ(BaseController::Controller(), kicked);
}

TEST_F(Kicked, WithoutDataKeepsItsTextsAndTheButtonDoesNothing) {
    Enter(nullptr);
    EXPECT_EQ(kicked->Data(), nullptr);
    EXPECT_EQ(Phrase("Board/Info"), "loading.kicked_info");
    kicked->OnButtonClick();  // nothing to run, nothing breaks
    Enter(std::make_shared<BundleData>(std::string("not the screen's data")));
    EXPECT_EQ(kicked->Data(), nullptr);
}

// Yes runs the stored answer before closing; no only closes; whoever
// listens to the close hears both.
TEST_F(Kicked, NewGameQuestionAnswers) {
    Open();
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        std::vector<std::string> heard;
        Object* o = engine::Instantiate("Popup/Popup_NewGame");
        ASSERT_TRUE(o);
        auto* question = o->GetComponent<Popup_NewGame>();
        question->OnClose = [&] { heard.push_back("closed"); };
        question->ShowWithCallBack([&] { heard.push_back("answered"); });
        Frames(2);
        Object* button = o->Find(yes ? "Frame/Body/btnYes" : "Frame/Body/btnNo");
        ASSERT_TRUE(button);
        button->GetComponent<engine::Button>()->Click();
        Frames(2);
        std::vector<std::string> expected =
            yes ? std::vector<std::string>{"answered", "closed"} : std::vector<std::string>{"closed"};
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(Popup::Top(), Opening());
    }
}
