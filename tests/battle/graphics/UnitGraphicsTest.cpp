// The shipped unit graphics: every one loads with the real loader, has the
// parts the unit and the shared animation graph rely on, and plays each
// attack to exactly one fire before it returns to idle. On the way it draws
// a sheet of them all on the forest field, to look at; it is written to the
// file named by VELLMARK_UNIT_SHEET when that is set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ShippedContentTest.h"
#include "battle/graphics/CharAnim.h"
#include "battle/graphics/ColorAnimation.h"
#include "data/assets/AssetEnums.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

Transform* FindChild(Transform* t, const std::string& path) {
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Transform* next = nullptr;
        for (size_t i = 0; i < t->ChildCount(); ++i)
            if (t->Child(i)->GetObject()->Name() == name) next = t->Child(i);
        t = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return t;
}

struct UnitGraphicsTest : battletest::ShippedContentTest {};

TEST_F(UnitGraphicsTest, EveryGraphicHasItsPartsAndPlaysEachAttackOnce) {
    ASSERT_NO_FATAL_FAILURE(Open(1920, 1080));
    {
        World& world = *this->world;
        const std::vector<std::string> names = UnitGraphicNames();
        // 44 characters (troops, generals, advisors, summons, enemy lords), each side.
        EXPECT_GE(names.size(), 88u);

        Object* camera = world.CreateObject("Camera");
        camera->AddComponent<Camera>();
        Object* field = world.CreateObject("Field");
        field->GetTransform()->SetLocalPosition({0, 0, 5});
        auto* fieldSprite = field->AddComponent<SpriteRenderer>();
        fieldSprite->SetSprite(Resources::Load<Sprite>("art/battle/fields/forest").Get());

        std::vector<std::pair<std::string, CharAnim*>> units;
        for (size_t k = 0; k < names.size(); ++k) {
            SCOPED_TRACE(names[k]);
            Ref<Template> t = Resources::Load<Template>(names[k]);
            ASSERT_TRUE(t);
            Object* o = Instantiate(t);
            ASSERT_TRUE(o);
            o->GetTransform()->SetLocalPosition({-8.8f + float(k % 12) * 1.6f, 3.6f - float(k / 12) * 1.25f, 0});
            auto* anim = o->GetComponent<CharAnim>();
            ASSERT_TRUE(anim);
            ASSERT_TRUE(anim->GetAnimator() && anim->GetAnimator()->Controller());
            EXPECT_TRUE(anim->DieSprite());
            EXPECT_TRUE(anim->ShieldSprite());
            auto* tint = o->GetComponentInChildren<ColorAnimation>();
            ASSERT_TRUE(tint);
            EXPECT_TRUE(tint->GetComponent<SpriteRenderer>());
            for (const char* part : {"Figure", "Figure/Arm", "Figure/Hand", "Figure/Body"})
                EXPECT_TRUE(FindChild(o->GetTransform(), part)) << part;
            units.emplace_back(names[k], anim);
        }
        world.Step(0.05);

        RenderSystem render(display->GetRenderer());
        EXPECT_TRUE(render.Render(world, {1920, 1080}, true));
        std::string error;
        std::string sheet = (std::filesystem::temp_directory_path() / "vellmark_unit_sheet.png").string();
        if (const char* out = std::getenv("VELLMARK_UNIT_SHEET")) sheet = out;
        EXPECT_TRUE(display->SavePng(sheet, error)) << error;

        std::vector<int> fired(units.size()), idle(units.size());
        for (size_t i = 0; i < units.size(); ++i) {
            units[i].second->SetAttackFireListener([&fired, i] { ++fired[i]; });
            units[i].second->SetAnimIdleEnterListener([&idle, i] { ++idle[i]; });
        }
        for (AnimTrigger attack :
             {AnimTrigger::Attack1, AnimTrigger::Attack2, AnimTrigger::Attack3, AnimTrigger::Attack4}) {
            std::fill(fired.begin(), fired.end(), 0);
            std::fill(idle.begin(), idle.end(), 0);
            for (auto& u : units) u.second->PlayAnim(attack);
            // Every attack leaves early: the frame that starts it and 0.2 s
            // more, so a quick fighter's next blow never cuts one short.
            for (int f = 0; f < 7; ++f) world.Step(1.0 / 30);
            for (size_t i = 0; i < units.size(); ++i)
                EXPECT_EQ(fired[i], 1) << units[i].first << " " << int(attack) << " has not fired by 0.2 s";
            for (int f = 0; f < 38; ++f) world.Step(1.0 / 30);  // 1.5 s in all: longer than any attack
            for (size_t i = 0; i < units.size(); ++i) {
                SCOPED_TRACE(units[i].first + " " + std::to_string(int(attack)));
                EXPECT_EQ(fired[i], 1);
                EXPECT_GE(idle[i], 1);
                EXPECT_EQ(units[i].second->GetAnimator()->GetCurrentStateInfo().name, "Idle");
            }
        }
    }
}

}  // namespace
