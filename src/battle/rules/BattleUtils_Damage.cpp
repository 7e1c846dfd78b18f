// The damage rule and the making of impact effects.

#include <cmath>
#include <limits>

#include "battle/Damage.h"
#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "battle/rules/BattleUtils.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Impact.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

// The advisor whose strike also reaches its own side, at a third of its force.
constexpr const char* kLuomei = "Advisor.None.Luomei";
// The cavalry that stands up to other horsemen.
constexpr const char* kValkyrie = "Troop.Cav.Valkyrie";

// Truncates toward zero; what lies beyond the int range stops at its edge and
// a value that is no number is nothing.
int Trunc(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min() + 1;
    return int(v);
}

}  // namespace

int BattleUtils::ApplyDamage(const Damage& damage, Character& target, float counterModifier, float damageModifier,
                             bool& willShake) {
    Health* health = target.GetHealth();
    if (!health) return 0;
    int hp0 = health->Hp();
    float v = damage._value;

    if (damage._owner == kLuomei) {
        if (damage._team == target.GetTeam()) v *= 0.33f;
    } else if (damage._ownerClass == CharClass::Cav && target.CharId() == kValkyrie) {
        v *= 0.75f;
    }

    // A shield effect swallows the whole of the next hit, heals included.
    if (AffectData* shield = target.GetAffectData(AffectData::AffectType::Shield)) {
        if (Affect* affect = shield->GetAffect()) {
            affect->DestroySelf();
            return 0;
        }
    }

    if (damage._skillType == SkillType::Healing) {
        if (hp0 < 1) return 0;
        int result = health->ChangeHp(Trunc(v), damage._owner, damage._ownerId, damage._actor, damage._actorId);
        willShake = false;
        return result;
    }
    if (damage._skillType != SkillType::Damage) return 0;
    if (!(v > 0) || hp0 < 1) return 0;

    float c = CalcCounterModifer(damage._ownerClass, target.GetCharClass(), counterModifier);
    float t = v + v * c;
    t = t + t * damageModifier;
    int result = health->ChangeHp(-Trunc(t), damage._owner, damage._ownerId, damage._actor, damage._actorId);
    willShake = result != 0;
    return result;
}

void BattleUtils::CreateImpact(const std::string& /*projtileName*/, Battle* /*battle*/, Character* target,
                               glm::vec3 preferedPosition, const engine::Ref<engine::Template>& impactRef) {
    if (!impactRef || !target) return;
    engine::Object* instance = engine::Instantiate(impactRef);
    if (!instance) return;
    instance->GetTransform()->SetPosition(preferedPosition);
    if (Impact* impact = instance->GetComponent<Impact>()) impact->SetTarget(target);
}
