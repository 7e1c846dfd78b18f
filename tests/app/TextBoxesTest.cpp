// Every text the game ships that cuts its lines at its box's foot is at
// least one line high: a lower box draws nothing at all, so the words it
// was meant to show vanish without a trace.
#include "../engine/render/HiddenDisplay.h"
#include "../scenes/SceneFixture.h"
#include "../scenes/ScreenBox.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"

using namespace scenetest;

namespace {

// Latin letters with a descender and Persian ones with their deep tails: a
// line of both is as tall as any line the game writes in either language.
constexpr const char* kSample = "Ag 1/3 \u06af\u06cc\u0631";

std::string PathIn(const Object* o, const Object* root) {
    std::string path = o->Name();
    for (const Object* p = o->Parent(); p && p != root; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void ActivateAll(Object* o) {
    o->SetActive(true);
    for (size_t i = 0; i < o->ChildCount(); ++i) ActivateAll(o->Child(i));
}

struct TextBoxes : SceneFixture {
    // Gives each cutting text under `root` a line, lays the tree out and
    // names every text that then shows none.
    void Check(Object* root, const std::string& where, std::vector<std::string>& offenders) {
        ActivateAll(root);
        std::vector<engine::Text*> cutting;
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true)) {
            if (t->GetVerticalOverflow() != engine::VerticalOverflow::Truncate) continue;
            t->SetText(kSample);
            cutting.push_back(t);
        }
        engine::LayoutSystem::Run(*root);
        for (engine::Text* t : cutting)
            if (t->Lines().empty())
                offenders.push_back(fmt::format("{}: {} ({:.0f} high, needs a line at {:.0f})", where,
                                                PathIn(t->GetObject(), root), t->GetTransform()->Size().y,
                                                t->BestFit() ? t->MinSize() : t->FontSize()));
    }
};

TEST_F(TextBoxes, EveryShippedTextThatCutsItsLinesHoldsOne) {
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    vellmark::RegisterTypes();
    world->SetSceneBuilder(engine::SceneLoader::Builder());
    std::vector<std::string> offenders;
    // Each window shape lays the canvas out at its own scale, and a box
    // that holds a line at one may round to less than one at another.
    for (auto [w, h] : kWindowSizes) {
        engine::Screen::SetSize(w, h);
        const std::string size = fmt::format("{}x{}", w, h);
        int templates = 0, scenes = 0;
        for (const std::string& file : engine::Resources::List()) {
            if (!file.ends_with(".yaml") || engine::ContentHooks::HasOwnFormat(file)) continue;
            const std::string name = file.substr(0, file.size() - 5);
            if (name.starts_with("scenes/")) {
                world->LoadScene(name.substr(7));
                Frames(1);
                for (Object* root : world->Roots()) Check(root, size + " " + file + ": " + root->Name(), offenders);
                ++scenes;
                continue;
            }
            auto tmpl = engine::Resources::Load<engine::Template>(name);
            if (!tmpl) continue;  // a data asset
            Object* canvas = Stage(*world);
            world->FinishBuilding(canvas);
            Frames(1);
            if (Object* made = engine::Instantiate(tmpl, canvas)) Check(made, size + " " + file, offenders);
            Object::Destroy(canvas);
            Frames(1);
            ++templates;
        }
        EXPECT_GT(templates, 100) << size;
        EXPECT_GT(scenes, 10) << size;
    }
    std::string all;
    for (const std::string& o : offenders) all += o + "\n";
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " text(s) too low for a line:\n" << all;
    // Templates woken here without their services may complain; only the
    // boxes are this test's business.
    engine::log::ResetFaults();
}

}  // namespace
