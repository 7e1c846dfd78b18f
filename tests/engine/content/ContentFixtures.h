/*
 * Game-like types list their members in static Describe functions, and RegisterTestTypes hands
 * them, a .pic loader and two hooks for call lists to the engine, once for the whole program.
 * ContentTest does that before a test, then empties the resources and mounts the fixture folder,
 * so that no cached asset carries over. A call list is handled in two steps: the text form turns
 * written text into a mapping with a "calls" key, and the value check compares such a mapping with
 * the planned objects. Tests that need other files build a folder with WriteContent and mount the
 * path it returns.
 */
#pragma once
// Types and set-up shared by the content tests: a few components, records
// and assets described the way game code describes its own, a stand-in for
// the interface's action lists (plugged in through the content hooks), and
// a test base that mounts the fixture content under data/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kindstest {

using namespace engine;

enum class Team { Player, Enemy };
inline void DescribeEnum(EnumFields<Team>& e) { e("Player", Team::Player)("Enemy", Team::Enemy); }
// One bit a name, so that values add up: Read and Run together are 1 + 4 = 5, a number no single
// name has.
enum class Access : uint8_t { Read = 1, Write = 2, Run = 4 };
inline void DescribeEnum(EnumFields<Access>& e) {
    e("Read", Access::Read)("Write", Access::Write)("Run", Access::Run).Flags();
}

struct Inner {
    int a = 0;
    std::string b;
    static void Describe(Fields<Inner>& f) {
        f.Add("a", &Inner::a);
        f.Add("b", &Inner::b);
    }
    bool operator==(const Inner&) const = default;
};

// The virtual destructor makes the type polymorphic, which the tests need for their dynamic_cast
// from a Record to a Veteran.
struct Record {
    virtual ~Record() = default;
    std::string id;
    static void Describe(Fields<Record>& f) { f.Add("id", &Record::id).Required(); }
};
struct Veteran : Record {
    int medals = 0;
    static void Describe(Fields<Veteran>& f) {
        f.Base<Record>();
        f.Add("medals", &Veteran::medals);
    }
};

class TestPicture : public Asset {
public:
    static void Describe(Fields<TestPicture>& f) { f.Base<Asset>().Name("TestPicture"); }
};

class HeroData : public Asset {
public:
    std::string displayName;
    int power = 0;
    Ref<TestPicture> portrait;
    std::vector<std::shared_ptr<Record>> perks;
    Ref<Object> home;  // data holds no objects: content may not set it
    static void Describe(Fields<HeroData>& f) {
        f.Base<Asset>();
        f.Add("displayName", &HeroData::displayName);
        f.Add("power", &HeroData::power);
        f.Add("portrait", &HeroData::portrait);
        f.Add("perks", &HeroData::perks);
        f.Add("home", &HeroData::home);
    }
};

class Label : public Component {
public:
    std::string text;
    Color color;
    static void Describe(Fields<Label>& f) {
        f.Base<Component>().Name("TestLabel");
        f.Add("text", &Label::text);
        f.Add("color", &Label::color);
    }
};

class Banner : public Component {
public:
    Ref<Label> label;
    // Differs from the 3 that the extension test expects, so an override that was not written
    // would show.
    float seconds = 2;
    // Written in Awake alone, so it keeps what the label was at that moment, whatever is set
    // later.
    bool sawLabelInAwake = false;
    int dismissed = 0;
    void Dismiss() { ++dismissed; }
    static void Describe(Fields<Banner>& f) {
        f.Base<Component>().Name("TestBanner");
        f.Add("label", &Banner::label);
        f.Add("seconds", &Banner::seconds);
        f.Action("Dismiss", &Banner::Dismiss);
    }

protected:
    // The null test comes first, as the text is read through the reference. Empty text counts as
    // not seen, so the label's own fields must be written by then too, not just the reference to
    // it.
    void Awake() override { sawLabelInAwake = label.Get() != nullptr && !label->text.empty(); }
};

/// A stand-in for an interface action list: calls written as "Comp.Action"
/// or "Path:Comp.Action", alone or in a list.
struct Call {
    Ref<Object> target;
    std::string component;
    std::string action;
    static void Describe(Fields<Call>& f) {
        f.Add("target", &Call::target);
        f.Add("component", &Call::component);
        f.Add("action", &Call::action).Required();
    }
    bool operator==(const Call&) const = default;
};
struct CallList {
    std::vector<Call> calls;
    static void Describe(Fields<CallList>& f) { f.Add("calls", &CallList::calls); }
    bool operator==(const CallList&) const = default;
};

class TestButton : public Component {
public:
    Ref<Label> caption;
    CallList press;
    static void Describe(Fields<TestButton>& f) {
        f.Base<Component>().Name("TestButton");
        f.Add("caption", &TestButton::caption);
        f.Add("press", &TestButton::press);
    }
};

// Gathers many kinds of field in one component, so that a single template can cover them all. The
// defaults are mostly zero or empty, which lets a test tell a written value from an untouched one.
class Kinds : public Component {
public:
    bool flag = false;
    int32_t count = 0;
    uint16_t amount = 0;
    float ratio = 0;
    double precise = 0;
    std::string title;
    Team team = Team::Player;
    Access access = Access::Read;
    glm::vec2 offset{0};
    glm::vec3 point{0};
    Color tint;
    Color shade;
    std::vector<int> numbers;
    OrderedMap<std::string, int> counts;
    OrderedMap<Team, float> byTeam;
    Inner inner;
    std::vector<Inner> inners;
    std::shared_ptr<Record> record;
    // Starts out non-null, so finding null afterwards proves that content wrote the null.
    std::shared_ptr<Record> none = std::make_shared<Record>();
    Ref<Label> label;
    Ref<Object> self;
    Ref<TestPicture> art;
    static void Describe(Fields<Kinds>& f) {
        f.Base<Component>().Name("TestKinds");
        f.Add("flag", &Kinds::flag);
        f.Add("count", &Kinds::count);
        f.Add("amount", &Kinds::amount);
        f.Add("ratio", &Kinds::ratio);
        f.Add("precise", &Kinds::precise);
        f.Add("title", &Kinds::title);
        f.Add("team", &Kinds::team);
        f.Add("access", &Kinds::access);
        f.Add("offset", &Kinds::offset);
        f.Add("point", &Kinds::point);
        f.Add("tint", &Kinds::tint);
        f.Add("shade", &Kinds::shade);
        f.Add("numbers", &Kinds::numbers);
        f.Add("counts", &Kinds::counts);
        f.Add("byTeam", &Kinds::byTeam);
        f.Add("inner", &Kinds::inner);
        f.Add("inners", &Kinds::inners);
        f.Add("record", &Kinds::record);
        f.Add("none", &Kinds::none);
        f.Add("label", &Kinds::label);
        f.Add("self", &Kinds::self);
        f.Add("art", &Kinds::art);
    }
};

// The flag makes later calls return at once. Without it, each test's set-up would add the loader
// and the hooks again.
inline void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Register<Label>();
    Register<Banner>();
    Register<TestButton>();
    Register<Kinds>();
    Register<Veteran>();
    Register<HeroData>();
    Register<TestPicture>();
    // The loader ignores both of its arguments, so what a .pic file contains has no effect on the
    // tests.
    Resources::RegisterLoader<TestPicture>(
        ".pic", [](const std::string&, const std::string&) { return std::make_unique<TestPicture>(); });
    // The call list's text form, as an action list plugs its own in.
    const TypeInfo* callList = TypeOf<CallList>();
    // Splits one text into its three parts: "Frame/btnOk:TestButton.Press" gives target
    // "Frame/btnOk", component "TestButton" and action "Press". Without a colon the target stays
    // ".". On failure it fills in the error and leaves the call as it was.
    auto one = [](const ContentNode& text, ContentNode& call, std::string& error) {
        std::string s = text.text;
        std::string target = ".";
        // The path is cut off before the dot is looked for, so a dot within the path is not taken
        // for the one between component and action.
        if (size_t colon = s.find(':'); colon != std::string::npos) {
            target = s.substr(0, colon);
            s = s.substr(colon + 1);
        }
        size_t dot = s.find('.');
        // Only the form is tested here, not whether the names exist; that is left to the value
        // check below.
        if (!text.IsScalar() || dot == std::string::npos) {
            error = "'" + text.text + "' is not Component.Action";
            return false;
        }
        call = ContentNode::Mapping(text);
        call.Add("target", ContentNode::Scalar(target, text));
        call.Add("component", ContentNode::Scalar(s.substr(0, dot), text));
        call.Add("action", ContentNode::Scalar(s.substr(dot + 1), text));
        return true;
    };
    // Both lambdas capture by value, because the hooks are called after this function has returned
    // and its locals are gone.
    ContentHooks::AddTextForm([callList](const TypeInfo* t) { return t == callList; },
                              [one](const ContentNode& written, ContentNode& mapping, std::string& error) {
                                  ContentNode calls = ContentNode::Sequence(written);
                                  std::vector<const ContentNode*> texts;
                                  // A lone text is treated as a list of one, so both ways of
                                  // writing end in the same mapping.
                                  if (written.IsSequence())
                                      for (auto& item : written.items) texts.push_back(&item);
                                  else
                                      texts.push_back(&written);
                                  for (const ContentNode* t : texts) {
                                      ContentNode call;
                                      // The first bad text ends the conversion. The mapping is
                                      // assigned only after the loop, so a failure leaves it
                                      // untouched.
                                      if (!one(*t, call, error)) return false;
                                      calls.items.push_back(std::move(call));
                                  }
                                  mapping = ContentNode::Mapping(written);
                                  mapping.Add("calls", std::move(calls));
                                  return true;
                              });
    // Runs on the mapping form and looks into the plan, so a wrong name is reported without any
    // object being built. The lookups count on each call having all three keys, as the text form
    // writes them.
    ContentHooks::AddValueCheck(
        [callList](const TypeInfo* t) { return t == callList; },
        [](const ContentNode& written, const PlanLookup& plan) {
            const ContentNode* calls = written.Get("calls");
            if (!calls) return;
            for (const ContentNode& call : calls->items) {
                bool checkable = true;
                const PlanObject* o = plan.Find(call.Get("target")->text, checkable);
                const TypeInfo* type = FindType(call.Get("component")->text);
                // An unknown target, an unknown type and an absent component all end as null here
                // and share one message. A non-null result also means that the type is non-null,
                // which the action lookup relies on.
                const PlanComponent* pc = o && type ? o->FindComponentOfKind(type) : nullptr;
                if (!pc)
                    ContentErrors::Report(call, "no component '" + call.Get("component")->text + "' there");
                else if (!type->FindAction(call.Get("action")->text))
                    ContentErrors::Report(call, "unknown action '" + call.Get("action")->text + "'");
            }
        });
}

inline std::string FixtureDir() {
    return (std::filesystem::path(VELLMARK_TESTS_DIR) / "engine" / "content" / "data").string();
}

/// Mounts the fixture content in a fresh world and resource cache.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types and loaders are registered before anything can be loaded. The reset comes before
        // the mount because an earlier test may have left another folder mounted.
        RegisterTestTypes();
        Resources::Reset();
        ASSERT_TRUE(Resources::Mount(FixtureDir()));
        // Taken last, so that NewFaults leaves out whatever was logged before the test body: a
        // count of 3 here and 5 later gives 2.
        _faults = log::FaultCount();
    }
    void TearDown() override { Resources::Reset(); }
    int NewFaults() const { return log::FaultCount() - _faults; }

    // Destroyed with the fixture object, which is after TearDown, so the resources are reset while
    // the world still exists.
    World world;

private:
    int _faults = 0;
};

/// Writes a throw-away content folder: each (path, text) pair a file, and the index.
inline std::string WriteContent(const std::string& folder,
                                const std::vector<std::pair<std::string, std::string>>& files) {
    namespace fs = std::filesystem;
    // One folder a process: test programs may run side by side.
    fs::path root = fs::path(::testing::TempDir()) / (folder + "-" + std::to_string(::getpid()));
    // Clears what an earlier call with the same folder name left, so that no old file remains
    // beside the new ones.
    fs::remove_all(root);
    // The comma operator creates the folder before the stream opens, since an ofstream does not
    // create missing folders. The inner parentheses keep the whole expression a single constructor
    // argument.
    std::ofstream index((fs::create_directories(root), root / "content.index"));
    for (auto& [path, text] : files) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the next file is begun.
        std::ofstream(root / path) << text;
        index << path << "\n";
    }
    // The index stream closes as the function returns, before a caller can mount the folder.
    return root.string();
}

}  // namespace kindstest
