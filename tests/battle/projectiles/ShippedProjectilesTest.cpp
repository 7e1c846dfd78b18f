#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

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

namespace {

ContentNode ReadAsset(const fs::path& content, const std::string& name) {
    ContentNode root;
    engine::YamlError error;
    EXPECT_TRUE(engine::YamlReader::ReadFile((content / (name + ".yaml")).string(), name, root, error)) << name;
    return root;
}

std::string Text(const ContentNode& n, const char* key, const std::string& fallback = "") {
    const ContentNode* v = n.Get(key);
    return v && v->IsScalar() ? v->text : fallback;
}

// The projectile class of a template: its component that is a projectile.
std::string ProjectileClass(const ContentNode& tmpl) {
    const ContentNode* components = tmpl.Get("components");
    if (!components) return "";
    for (const std::string& key : components->keys)
        if (key.find("Proj") == 0) return key;
    return "";
}

// When the clip a trigger plays raises its fire event, in seconds.
float FireTime(const fs::path& content, const std::string& trigger) {
    const ContentNode clip = ReadAsset(content, "Battle/Graphics/Unit" + trigger);
    const ContentNode* events = clip.Get("events");
    if (!events) return -1;
    for (const ContentNode& e : events->items)
        if (Text(e, "action") == "OnAnim_Attack_Fire") return Number(e, "time");
    return -1;
}

}  // namespace

// What a unit's template and its skills' settings must agree on, or a skill
// does nothing on the field and nobody is told.
TEST(ShippedProjectiles, UnitSkillsCarryWhatTheirAIsAndProjectilesNeed) {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    ASSERT_TRUE(dir) << "the tests are run with VELLMARK_CONTENT set to the built content";
    const fs::path content = dir;
    // The AI fields that name a skill the AI plays, and whether the AI does
    // nothing of its own without it.
    const std::map<std::string, std::vector<std::string>> needed = {
        {"FootKnightAI", {"_specialSkill"}},
        {"MiniStoneAI", {"_specialSkill"}},
        {"HorseArcherAI", {"_specialSkill"}},
        {"MatchlockAI", {"_reloadSkill"}},
        {"KosuriAI", {"_specialSkill"}},
        {"NinjaAI", {"_specialSkill"}},
        {"DrevikAI", {"_specialSkill"}},
        {"SorhanAI", {"_specialSkill"}},
        {"MorishiAI", {"_specialSkill"}},
        {"OstrandAI", {"_specialSkill"}},
        {"QadrinAI", {"_specialSkill"}},
        {"MaelisAI", {"_matyrSkillAsset"}},
        {"FireDragonAI", {"_summonSkillAsset", "_summonedCharId"}},
        {"TurtleAI", {"_summonSkillAsset", "_summonedCharId"}},
    };
    // Riders take their charge's blow with them and put it down when the
    // charge ends: only the cavalry AIs do.
    const std::set<std::string> riders = {"ChevalierAI", "FireCavalryAI", "HorseArcherAI", "MaelisAI",
                                          "MorishiAI",   "OstrandAI",     "QadrinAI"};
    // A charge strikes as the rider sets off.
    EXPECT_GE(FireTime(content, "Attack3"), 0.f);
    EXPECT_LE(FireTime(content, "Attack3"), 0.1f);
    int units = 0;
    for (const auto& entry : fs::directory_iterator(content / "bundles/character")) {
        const std::string file = entry.path().stem().string();
        if (file.rfind("Obj.", 0) != 0 || file.rfind("Obj.Advisor.", 0) == 0) continue;
        SCOPED_TRACE(file);
        ++units;
        const std::string charId = file.substr(4);
        EXPECT_EQ(std::count(charId.begin(), charId.end(), '.'), 2);
        const std::string cls = charId.substr(charId.find('.') + 1, 3);
        EXPECT_TRUE(cls == "Inf" || cls == "Skr" || cls == "Cav") << "a unit without a troop class";
        const ContentNode unit = ReadAsset(content, "bundles/character/" + file);
        const ContentNode& components = *unit.Get("components");
        // A general stands on the general's body, whose unit is a Hero; the
        // others on the troop's, whose unit is a Troop.
        const bool general = charId.rfind("General.", 0) == 0 || charId.rfind("Enemy.", 0) == 0;
        const std::string body = Text(unit, "from");
        EXPECT_EQ(body, general ? "Battle/Units/General" : "Battle/Units/Unit");
        if (!body.empty()) {
            const ContentNode base = ReadAsset(content, body);
            EXPECT_TRUE(base.Get("components")->Get(general ? "Hero" : "Troop")) << body;
        }
        if (const ContentNode* movement = components.Get("Movement")) {
            EXPECT_GT(Number(*movement, "speed"), 0.f) << "a unit that cannot move never reaches its foe";
        }

        // The unit's skills by name, with the trigger that plays each.
        std::map<std::string, std::string> triggers;
        const ContentNode* skills = components.Get("Skill") ? components.Get("Skill")->Get("skills") : nullptr;
        ASSERT_TRUE(skills && skills->size() > 0);
        for (const ContentNode& s : skills->items) triggers[Text(s, "skill")] = Text(s, "trigger");

        for (size_t i = 0; i < components.keys.size(); ++i) {
            const std::string& ai = components.keys[i];
            const ContentNode& fields = components.items[i];
            if (auto it = needed.find(ai); it != needed.end()) {
                for (const std::string& field : it->second) {
                    EXPECT_TRUE(fields.Get(field)) << ai << " has no " << field;
                }
            }
            // Every skill an AI names is one the unit has.
            for (const char* field : {"_specialSkill", "_reloadSkill", "_matyrSkillAsset", "_summonSkillAsset"})
                if (const ContentNode* named = fields.Get(field)) {
                    EXPECT_TRUE(triggers.count(named->text)) << ai << "." << field << " names " << named->text;
                }
            if (const ContentNode* list = fields.Get("_specificSkillAssets")) {
                for (const ContentNode& named : list->items) {
                    EXPECT_TRUE(triggers.count(named.text)) << named.text;
                }
            }
            if (ai == "FireCavalryAI") {
                EXPECT_TRUE(fields.Get("_buffDamage")) << "kills would raise nothing";
            }
            if (ai == "NinjaAI") {
                // The throw must leave before the ninja sets off.
                const std::string throwSkill = Text(fields, "_specialSkill");
                const float delay = fields.Get("_shurikenThrowDelay") ? Number(fields, "_shurikenThrowDelay") : 0.2f;
                ASSERT_TRUE(triggers.count(throwSkill));
                const float fire = FireTime(content, triggers[throwSkill]);
                EXPECT_GE(fire, 0.f);
                EXPECT_LT(fire, delay);
            }
            if (ai == "FenwoldAI") {
                // Its target choice applies to the skill on its shooting trigger (Attack2 unless set).
                bool shoots = false;
                for (const auto& [skill, trigger] : triggers)
                    shoots |= trigger == Text(fields, "_shootTrigger", "Attack2");
                EXPECT_TRUE(shoots) << "no skill of Fenwold plays on its shooting trigger";
            }
        }

        for (const auto& [skillName, trigger] : triggers) {
            SCOPED_TRACE(skillName);
            const ContentNode skill = ReadAsset(content, skillName);
            const std::string type = Text(skill, "_type"), range = Text(skill, "_skillRange");
            const std::string target = Text(skill, "_preferredTarget", "Ally"), accuracy = Text(skill, "_accuracy");
            // A hit aimed at the own side by default hurts friends.
            if (type == "Damage" && range != "None") {
                EXPECT_EQ(target, "Opponent");
            }
            if (type == "Healing") {
                EXPECT_EQ(target, "Ally");
            }
            // A charge is the one clip that fires early, while the rider runs.
            EXPECT_EQ(range == "Charge", trigger == "Attack3");
            if (range == "Charge") {
                // The blow rides with the rider and strikes what it meets; a
                // miss would put it down where the target stood a second
                // ago, and riders against riders would never land one.
                EXPECT_NE(accuracy, "Miss");
                bool rides = false;
                for (const std::string& key : components.keys) rides |= riders.count(key) > 0;
                EXPECT_TRUE(rides) << "a charge of a unit that is no rider";
            }
            const ContentNode* projectile = skill.Get("_projectile");
            if (!projectile) {
                EXPECT_EQ(range, "None") << "a skill that fires nothing";
                continue;
            }
            const ContentNode tmpl = ReadAsset(content, projectile->text);
            const std::string cls = ProjectileClass(tmpl);
            ASSERT_FALSE(cls.empty()) << projectile->text;
            const ContentNode& p = *tmpl.Get("components")->Get(cls);
            const ContentNode data = ReadAsset(content, Text(p, "data"));
            const bool spawner = cls.find("Spawner") != std::string::npos;
            const bool area = Text(data, "explAOEType", "None") != "None";
            const bool explodes = Text(data, "finishAction", "Destroy") == "Explode";
            // An area that may hit one unit only hits one unit.
            if (area) {
                EXPECT_GT(Number(data, "targetAmount"), 1.f) << projectile->text;
            }
            // Only a charge rides on its attacker: anything else stuck on a
            // unit is never removed, and the attack phase waits for it.
            if (Flag(data, "stuckOnAttacker")) {
                EXPECT_EQ(range, "Charge") << projectile->text;
            }
            // A missing shot without an area or children lands nowhere: the
            // unit would fight for nothing whenever it aims for itself.
            if (accuracy == "Miss") {
                EXPECT_TRUE(spawner || (area && explodes)) << projectile->text;
            }
            // A blow must land without a contact: melee hits are short.
            if (range == "Melee") {
                EXPECT_TRUE(accuracy == "Definite" || explodes) << projectile->text;
            }
        }
    }
    EXPECT_GT(units, 30);
}
