// Where each shipped unit's hp bar stands: over its own head, clear of its
// helmet, and not so high that it floats into the ranks behind; and how it
// sorts, with its own unit. The head is read from the drawn pixels of the
// unit's own figure (what it holds in its hands and its banner left out),
// so a taller helmet, a mount or a larger figure that keeps the plain
// soldier's bar height shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShippedUnitField.h"
#include "battle/BattleTimeManager.h"
#include "battle/BattleTypes.h"
#include "battle/unit/Character.h"
#include "battle/unit/ProgressBar.h"
#include "data/DataTypes.h"
#include "data/assets/CharacterAsset.h"
#include "data/master/MasterDataTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTypes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/collision/CollisionManager.h"
#include "foundation/sound/SoundTypes.h"

using namespace engine;

namespace {

// Half the height of the bar's frame, in world units.
constexpr float kBarHalfHeight = 0.045f;
// How far above the head the bar's lower edge may stand.
constexpr float kMostAboveHead = 0.4f;

struct HpBarPlacement : ShippedUnitField {
    // Whether the renderer draws something held or carried rather than the
    // figure itself.
    static bool Held(Object* o, Object* root) {
        for (; o && o != root; o = o->Parent())
            if (o->Name() == "Arm" || o->Name() == "Hand" || o->Name() == "Banner") return true;
        return false;
    }

    // The highest drawn pixel of the figure under `root`, in world units.
    static float HeadTop(Object* root) {
        float top = -1e9f;
        std::vector<SpriteRenderer*> renderers;
        root->GetComponentsInChildren(renderers, false);
        std::vector<uint8_t> px;
        for (SpriteRenderer* r : renderers) {
            Sprite* s = r->GetSprite();
            if (!s || !s->texture || Held(r->GetObject(), root)) continue;
            Texture* t = s->texture.Get();
            if (!t->ReadPixels(px)) continue;
            const float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
            // Rows counted from the rect's bottom; the texture's top row first.
            for (int row = int(s->rect.height) - 1; row >= 0; --row) {
                const int y = t->height - 1 - int(s->rect.y) - row;
                bool drawn = false;
                for (int x = int(s->rect.x); x < int(s->rect.x + s->rect.width) && !drawn; ++x)
                    drawn = px[(size_t(y) * size_t(t->width) + size_t(x)) * 4 + 3] > 25;
                if (!drawn) continue;
                const glm::vec4 local{0, (float(row) + 1 - s->pivot.y * s->rect.height) / ppu, 0, 1};
                top = std::max(top, (r->GetTransform()->LocalToWorld() * local).y);
                break;
            }
        }
        return top;
    }
};

TEST_F(HpBarPlacement, EveryUnitsBarClearsItsOwnHeadAndStaysNearIt) {
    std::vector<std::string> ids;
    const std::filesystem::path folder =
        std::filesystem::path(testing_support::BuiltContentDir()) / CharacterAsset::ObjectBundle().Folder();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        if (name.rfind("Obj.", 0) == 0) ids.push_back(name.substr(4));
    }
    std::sort(ids.begin(), ids.end());
    int seen = 0;
    for (const std::string& id : ids) {
        Template* unitTemplate = CharacterAsset::LoadObject("Obj." + id);
        ASSERT_TRUE(unitTemplate) << id;
        Template* graphic = CharacterAsset::LoadObject("Unit." + id + ".blue");
        if (!graphic) continue;
        SCOPED_TRACE(id);
        Object* obj = Instantiate(unitTemplate);
        auto* unit = obj->GetComponent<Character>();
        if (!unit) {  // an advisor: no bar, and no place in the ranks
            Object::Destroy(obj);
            continue;
        }
        Object* figure = Instantiate(graphic);
        unit->SetGraphic(figure);
        unit->SetDirection(FaceDirection::Right);
        Object* anchor = obj->Find("HpBarAnchor");
        ASSERT_TRUE(anchor);
        const float head = HeadTop(figure);
        ASSERT_GT(head, 0.2f) << "the figure is drawn";
        const float barBottom = anchor->GetTransform()->Position().y - kBarHalfHeight;
        EXPECT_GT(barBottom, head) << "the bar crosses the head";
        EXPECT_LT(barBottom - head, kMostAboveHead) << "the bar floats far above the head";
        Object::Destroy(obj);
        ++seen;
    }
    EXPECT_GE(seen, 30) << "every troop, general, summon and enemy general";
}

// In packed ranks the bar of a man behind must not be drawn over the man in
// front of him: it sorts with its own unit, over that unit's figure and
// under the figures of the ranks nearer the camera.
TEST_F(HpBarPlacement, ABarDrawsOverItsOwnUnitAndUnderTheRankInFront) {
    Ref<Template> bar = Resources::Load<Template>("Battle/Unit/HpBar.blue");
    ASSERT_TRUE(bar);
    // Two horsemen of one column a rank apart, as the battle stands them:
    // the one behind a row higher and a twelfth of a unit farther off.
    auto place = [&](glm::vec3 at) {
        Object* obj = Instantiate(CharacterAsset::LoadObject("Obj.Troop.Cav.Horseman"));
        auto* unit = obj->GetComponent<Character>();
        unit->SetGraphic(Instantiate(CharacterAsset::LoadObject("Unit.Troop.Cav.Horseman.blue")));
        unit->SetHPProgressBar(Instantiate(bar.Get()));
        obj->GetTransform()->SetPosition(at);
        return obj;
    };
    Object* front = place({0, 0, 0});
    Object* behind = place({0, 0.26f, 1.f / 12});
    auto renderers = [](Object* root, bool ofBar) {
        std::vector<SpriteRenderer*> all, out;
        root->GetComponentsInChildren(all, true);
        for (SpriteRenderer* r : all) {
            bool inBar = false;
            for (Object* o = r->GetObject(); o && o != root; o = o->Parent())
                inBar = inBar || o->GetComponent<ProgressBar>() != nullptr;
            if (inBar == ofBar && r->GetSprite()) out.push_back(r);
        }
        return out;
    };
    // The drawing order: sorting layer, order in layer, then the farther first.
    auto drawnBefore = [](SpriteRenderer* a, SpriteRenderer* b) {
        if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->GetTransform()->Position().z > b->GetTransform()->Position().z;
    };
    const auto barBehind = renderers(behind, true), figureBehind = renderers(behind, false);
    const auto figureInFront = renderers(front, false);
    ASSERT_FALSE(barBehind.empty());
    ASSERT_FALSE(figureInFront.empty());
    for (SpriteRenderer* b : barBehind) {
        for (SpriteRenderer* f : figureBehind) EXPECT_TRUE(drawnBefore(f, b)) << "its own figure covers the bar";
        for (SpriteRenderer* f : figureInFront)
            EXPECT_TRUE(drawnBefore(b, f)) << "the bar is drawn over the rider in front";
    }
}

}  // namespace
