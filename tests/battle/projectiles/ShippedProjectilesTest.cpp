#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/content/ContentNode.h"
#include "engine/content/YamlReader.h"

// The shipped projectiles must never hang a battle: its attack phase waits
// until every projectile is gone. These rules read the content as written.
namespace {

namespace fs = std::filesystem;
using engine::ContentNode;

struct Shipped {
    std::map<std::string, ContentNode> data;       // settings, by resource name
    std::map<std::string, ContentNode> templates;  // projectile templates, by resource name
};

Shipped Load(const fs::path& content) {
    Shipped s;
    for (const auto& entry : fs::recursive_directory_iterator(content / "Battle/Projectiles")) {
        if (entry.path().extension() != ".yaml") continue;
        std::string name = fs::relative(entry.path(), content).replace_extension().generic_string();
        ContentNode root;
        engine::YamlError error;
        EXPECT_TRUE(engine::YamlReader::ReadFile(entry.path().string(), name, root, error)) << name;
        const ContentNode* type = root.Get("type");
        if (type && type->text == "ProjectileAsset")
            s.data[name] = root;
        else if (!type && root.Get("components"))
            s.templates[name] = root;
    }
    return s;
}

float Number(const ContentNode& n, const char* key) {
    const ContentNode* v = n.Get(key);
    return v ? std::stof(v->text) : 0.f;
}
bool Flag(const ContentNode& n, const char* key) {
    const ContentNode* v = n.Get(key);
    return v && v->text == "true";
}

}  // namespace

TEST(ShippedProjectiles, EveryProjectileFinishesAndLandsItsHit) {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    ASSERT_TRUE(dir) << "the tests are run with VELLMARK_CONTENT set to the built content";
    Shipped s = Load(dir);
    ASSERT_GT(s.templates.size(), 20u);

    for (const auto& [name, d] : s.data) {
        // A hit that waits longer than the projectile lives is lost.
        if (Number(d, "impactDelay") > 0) {
            EXPECT_LE(Number(d, "impactDelay"), Number(d, "delayDestroy")) << name;
        }
    }
    int families = 0;
    for (const auto& [name, t] : s.templates) {
        const ContentNode& components = *t.Get("components");
        std::string projectile;
        for (const std::string& key : components.keys)
            if (key.find("Proj") == 0 || key == "arrow_skill") projectile = key;
        if (projectile.empty() || projectile == "arrow_skill") continue;
        ++families;
        const ContentNode& p = *components.Get(projectile);
        const ContentNode* dataRef = p.Get("data");
        ASSERT_TRUE(dataRef) << name << " names its settings";
        ASSERT_TRUE(s.data.count(dataRef->text)) << name << ": " << dataRef->text;
        const ContentNode& data = s.data[dataRef->text];

        const ContentNode* graph = components.Get("MovementGraph");
        bool explodesAtEnd = data.Get("finishAction") && data.Get("finishAction")->text == "Explode";
        if (Flag(data, "stuckOnAttacker") && !explodesAtEnd) {
            // A charge that strikes by contact stands where its rider is: a
            // flight of its own would carry its hit circle away from the rider.
            EXPECT_FALSE(graph) << name;
            EXPECT_TRUE(components.Get("Qirv.Collision.Collider")) << name;
        } else {
            // The end of the flight must reach the projectile.
            ASSERT_TRUE(graph) << name;
            const ContentNode* finished = graph->Get("onMovementFinished");
            ASSERT_TRUE(finished) << name;
            EXPECT_EQ(finished->text, projectile + ".OnMoveFinished") << name;
        }

        // Without a collider only the end of the flight can land the hit.
        if (!components.Get("Qirv.Collision.Collider")) {
            EXPECT_TRUE(explodesAtEnd) << name;
        }
        // A projectile that rides on its attacker follows it; nothing else does.
        EXPECT_EQ(Flag(data, "stuckOnAttacker"), components.Get("MovementStuck") != nullptr) << name;
        // The ward's carrier stays after its explosion: it must remove itself.
        if (projectile == "ProjSpawner_DefensiveWard") {
            EXPECT_TRUE(components.Get("Lifetime")) << name;
        }
        // Children exist and are projectiles themselves.
        if (const ContentNode* child = p.Get("projectileRef")) {
            ASSERT_TRUE(s.templates.count(child->text)) << name << ": " << child->text;
            EXPECT_TRUE(p.Get("numOfChild")) << name;
        }
    }
    EXPECT_GT(families, 20);
}
