#pragma once
// arrow_skill: a scripted arrow volley placed in a scene and driven by the
// events of its own animation: it sounds the take-off, the flight and the
// landing, and on landing strikes every unit that was on the field at
// take-off and stands on the volley's layer: shield first, the rest off
// hit points. It hides its own object when the animation ends.

#include <utility>
#include <vector>

#include "battle/rules/Tags.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Health;
namespace engine {
class AudioSource;
}

class arrow_skill : public engine::Component {
public:
    static void Describe(engine::Fields<arrow_skill>& f);

    /// The object layer whose units the volley strikes: the enemy's.
    static constexpr int kTargetLayer = ObjectLayers::EnemyChar;

    /// How a volley of `damage` splits on a unit with `shield`: the change
    /// of hit points (0 or negative) and the part the shield takes.
    static std::pair<int, int> Split(int shield, int damage);

    void StartArrowFly();
    void Arrow_Travel();
    void Hit();
    void Finished();

    int DamageValue() const { return damage; }

private:
    engine::Ref<engine::AudioSource> fly;
    engine::Ref<engine::AudioSource> travel1;
    engine::Ref<engine::AudioSource> travel2;
    engine::Ref<engine::AudioSource> hit1;
    engine::Ref<engine::AudioSource> hit2;
    engine::Ref<engine::AudioSource> hit3;
    engine::Ref<Health> enemies_health;
    std::vector<engine::Ref<engine::Object>> Characters;
    std::vector<engine::Ref<engine::Object>> Enemies;
    engine::Ref<engine::Template> impact;
    int i = 0;
    int damage = 125;
};
