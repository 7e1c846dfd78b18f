/*
 * Runs a battle unit from its first frame to its death. Requests such as Move, Attack and Die
 * record the wanted state, and Update applies it through ApplyState, which starts the animation,
 * turns the unit and begins an attack or the death. The animation calls back twice: its fire event
 * launches the projectile through AttackFire, and its return to idle ends the attack. Health
 * reports lost hit points, which can lead to Die. Buffs, affects, lasting damage and stuck
 * projectiles sit in lists that other code fills and advances.
 */
#include "battle/unit/Character.h"

#include <cmath>

#include "battle/BattleConfigs.h"
#include "battle/BattleUID.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Battle.h"
#include "battle/formation/Node.h"
#include "battle/graphics/AnimTriggers.h"
#include "battle/graphics/CharAnim.h"
#include "battle/graphics/ColorAnimation.h"
#include "battle/graphics/RandomValueAsset.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/MovementGraphShadow.h"
#include "battle/projectiles/MovementStuck.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/Tags.h"
#include "battle/rules/Target.h"
#include "battle/unit/CharacterGraphics.h"
#include "battle/unit/Effect.h"
#include "battle/unit/Health.h"
#include "battle/unit/Movement.h"
#include "battle/unit/ProgressBar.h"
#include "battle/unit/Skill.h"
#include "battle/unit/SkillBuffs.h"
#include "battle/unit/StateBehaviours.h"
#include "data/assets/CharacterAsset.h"
#include "data/models/SkillModel.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/RandomSource.h"
#include "foundation/sound/AudioAsset.h"
#include "foundation/sound/SoundManager.h"

Character::Character() = default;
Character::~Character() = default;

void Character::Describe(engine::Fields<Character>& f) {
    f.Base<engine::Component>();
    f.Add("graphicAnchor", &Character::_graphicAnchor);
    f.Add("hpProgressPosition", &Character::_hpProgressPosition);
    f.Add("aim", &Character::_aim);
    f.Add("bottom", &Character::_bottom);
    f.Add("center", &Character::_center);
    f.Add("top", &Character::_top);
    f.Add("lockFaceDirection", &Character::_lockFaceDirection);
    f.Add("isBoss", &Character::_isBoss);
    f.Add("dieSFX", &Character::_dieSFX);
    f.Action("AttackFire", &Character::AttackFire);
}

// ---- creation and first frame ----

void Character::Awake() {
    _movement = GetComponent<Movement>();
    _characterAI = GetComponent<CharacterAI>();
    _skill = GetComponent<Skill>();
    _health = GetComponent<Health>();
    _graphic = GetComponentInChildren<CharacterGraphics>(true);
    // The unit's handlers go on first, so they run before the battle's.
    if (auto* m = _movement.Get())
        m->SetOnMoveFinishListener(this, [this](Movement::MoveType t) { OnMoveFinished(t); });
    if (auto* h = _health.Get()) {
        h->SetShieldChangedListener(this, [this](int id, Team team, int o, int n) { OnShieldChanged(id, team, o, n); });
        h->SetHpChangedListener(this, [this](int id, Team team, int o, int n) { OnHpChanged(id, team, o, n); });
    }
}

// The graphic must hang under the anchor by now. If no CharAnim is found here, _charAnim stays
// null and the later animation calls are skipped.
void Character::Start() {
    _battle = Battle::Instance();
    if (auto* anchor = _graphicAnchor.Get()) _charAnim = anchor->GetObject()->GetComponentInChildren<CharAnim>(true);
    if (CharAnim* anim = _charAnim.Get()) {
        anim->SetAnimIdleEnterListener(this, [this] { OnAnimIdle_Enter(); });
        anim->SetAttackFireListener(this, [this] { OnAttack_Fire(); });
        // The id is handed over once, so SetCharId(int) has to come before the first frame.
        anim->SetCharUid(_id);
        // The idle state's behaviour also tells the unit itself, so that an
        // attack ends even on a graphic whose driver does not relay it.
        if (engine::Animator* animator = anim->GetAnimator())
            if (auto* idle = animator->GetBehaviour<IdleSMB>()) idle->AddListener(this, [this] { OnAnimIdle_Enter(); });
    }
    // A death requested before the first frame stands.
    if (_nextState != HeroState::Die) _nextState = _state;
}

// ---- set-up ----

void Character::SetGraphic(engine::Object* graphic) {
    if (!graphic) return;
    if (auto* anchor = _graphicAnchor.Get()) graphic->SetParent(anchor->GetObject(), false);
    _colorAnimation = graphic->GetComponentInChildren<ColorAnimation>(true);
}

void Character::SetHPProgressBar(engine::Object* bar) {
    if (!bar) return;
    bar->SetParent(GetObject(), false);
    _hpProgressBar = bar->GetComponent<ProgressBar>();
    if (auto* place = _hpProgressPosition.Get()) bar->GetTransform()->SetPosition(place->Position());
    // _health is found in Awake; without it the bar stays visible.
    if (Health* h = _health.Get(); h && h->HideHealthBar()) bar->SetActive(false);
}

// The two SetCharId overloads fill different fields: the number goes to _id, which the events
// report, and the text to _charId.
void Character::SetCharId(int uid) { _id = uid; }
void Character::SetGroupId(int groupId) { _groupId = groupId; }
void Character::SetCharId(const std::string& charId) { _charId = charId; }
void Character::SetCharClass(CharClass c) { _charClass = c; }
void Character::SetCharType(CharType t) { _charType = t; }
void Character::SetIsBoss(bool boss) { _isBoss = boss; }
void Character::SetTeam(Team team) { _team = team; }
void Character::SetLevel(int level) { _level = level; }
void Character::SetPowerValue(int power) { _powerValue = power; }
void Character::SetNode(std::shared_ptr<Formation::Node> node) { _node = std::move(node); }
void Character::SetEndLineTarget(glm::vec3 p) { _endLineTarget = p; }

void Character::SetDirection(FaceDirection dir) {
    // Recorded even when the graphic is locked at 0 degrees, because ShowAtUnit turns the death
    // and shield objects by _dir.
    _dir = dir;
    if (auto* anchor = _graphicAnchor.Get()) {
        // The art faces left; a half turn about the up axis mirrors it.
        glm::vec3 e = anchor->LocalEuler();
        e.y = _lockFaceDirection ? 0.f : (dir == FaceDirection::Right ? 180.f : 0.f);
        anchor->SetLocalEuler(e);
    }
}

// ---- listeners ----

void Character::SetAttackBeginListener(Events::OnCharacterAttackBengin::Function l) {
    _onAttackBegin.Add(std::move(l));
}
void Character::SetReadyReformListener(Events::OnCharacterReadyReform::Function l) { _onReadyReform.Add(std::move(l)); }
void Character::SetBeingDieListener(Events::OnBeingDie::Function l) { _onBeingDie.Add(std::move(l)); }
void Character::SetDeadListener(Events::OnCharacterDead::Function l) { _onCharacterDead.Add(std::move(l)); }
void Character::SetBuffstatAddedListener(Events::OnCharacterBuffstatAdded::Function l) {
    _onCharacterBuffstatAdded.Add(std::move(l));
}
void Character::SetPrepareAttackListener(Events::OnPrepareAttack::Function l) { _onPrepareAttack.Add(std::move(l)); }
void Character::SetProjectileCreatedListener(Events::OnProjectileCreated::Function l) {
    _onProjectileCreated.Add(std::move(l));
}
void Character::SetBeingDieListener(const engine::Handle* owner, Events::OnBeingDie::Function l) {
    _onBeingDie.Add(owner, std::move(l));
}
void Character::SetDeadListener(const engine::Handle* owner, Events::OnCharacterDead::Function l) {
    _onCharacterDead.Add(owner, std::move(l));
}
void Character::SetBuffstatAddedListener(const engine::Handle* owner, Events::OnCharacterBuffstatAdded::Function l) {
    _onCharacterBuffstatAdded.Add(owner, std::move(l));
}

// ---- state requests ----

void Character::ChangeToState(HeroState state) {
    // Once death is requested no later request may undo it: a unit at 0 hp
    // would otherwise live on.
    if (_nextState == HeroState::Die || _state == HeroState::Die) return;
    // The last request before the next Update wins: Move() followed by Cheer() in one frame ends
    // in Cheer. A request for the current state starts nothing, since Update acts on a difference.
    _nextState = state;
}

void Character::Idle() { ChangeToState(HeroState::Idle); }
void Character::Move() { ChangeToState(HeroState::Run); }
void Character::MoveBack() { ChangeToState(HeroState::MoveBack); }
void Character::Cheer() { ChangeToState(HeroState::Cheer); }

// The death check is repeated here so that a refused attack leaves _usingSkillId alone too. Ask
// for the next attack after the unit has left the Attack state: while _state is still Attack the
// request makes no difference for Update to act on.
void Character::Attack(const SkillModel& skillModel, AttackRole /*attackRole*/) {
    if (_nextState == HeroState::Die || _state == HeroState::Die) return;
    _nextState = HeroState::Attack;
    _usingSkillId = skillModel._hashId;
}

void Character::Die() {
    // Worked out before _nextState is overwritten, or it would always be false. Further hits on a
    // unit at 0 hp call Die() again, and the AI must hear of the coming death once.
    const bool first = _nextState != HeroState::Die && _state != HeroState::Die;
    _nextState = HeroState::Die;
    if (!first) return;
    if (CharacterAI* ai = _characterAI.Get()) ai->AI_GoingToDie();
}

// Fires within this call and leaves the state alone, so neither the begin effect nor the
// attack-begin event happens. AttackFire still needs a target and a skill with a projectile.
void Character::Attack_WithoutAnim(int skillId) {
    _usingSkillId = skillId;
    AttackFire();
}

// ---- queries ----

CharAnim* Character::GetCharAnim() const { return _charAnim.Get(); }
ProgressBar* Character::HpProgressBar() const { return _hpProgressBar.Get(); }
Movement* Character::GetMovement() const { return _movement.Get(); }
CharacterAI* Character::GetCharacterAI() const { return _characterAI.Get(); }
CharacterGraphics* Character::Graphic() const { return _graphic.Get(); }
ColorAnimation* Character::GetColorAnimation() const { return _colorAnimation.Get(); }
Skill* Character::GetSkill() const { return _skill.Get(); }

// A unit without a Health component counts as dying. Hit points of 0 count at once, even before
// Die() has been requested.
bool Character::IsGoingToDie() const {
    Health* h = _health.Get();
    return !h || h->Hp() <= 0 || _state == HeroState::Die || _nextState == HeroState::Die;
}

engine::Transform* Character::Bottom() const { return _bottom.Get(); }
engine::Transform* Character::Center() const { return _center.Get(); }
engine::Transform* Character::Top() const { return _top.Get(); }
engine::Transform* Character::Aim() const { return _aim.Get(); }

namespace {
// A missing anchor falls back to the unit's own position.
glm::vec3 WorldOf(const engine::Ref<engine::Transform>& node, const engine::Component& self) {
    if (auto* t = node.Get()) return t->Position();
    return self.GetTransform()->Position();
}
}  // namespace

glm::vec3 Character::BottomPosition() const { return WorldOf(_bottom, *this); }
glm::vec3 Character::CenterPosition() const { return WorldOf(_center, *this); }
glm::vec3 Character::TopPosition() const { return WorldOf(_top, *this); }
glm::vec3 Character::AimPosition() const { return WorldOf(_aim, *this); }

glm::vec3 Character::GetRelativePosition(PositionAnchor anchor) const {
    switch (anchor) {
        case PositionAnchor::Center:
            return CenterPosition();
        case PositionAnchor::Top:
            return TopPosition();
        case PositionAnchor::Base:
            break;
    }
    // Base ends up here, and so would a value outside the enumeration.
    return BottomPosition();
}

// The cached whole number is read as thousandths, so 250 gives 0.25. A unit without a formation
// node uses index 0.
float Character::GraphicVariant() const {
    int index = _node ? _node->RandomIndex() : 0;
    return float(RandomValueAsset::GetCacheValue(index, 1)) / 1000.f;
}

// Returns the first living affect of that type. The data belongs to the affect, so the pointer
// must not be kept beyond the affect's life.
AffectData* Character::FindAffectData(int affectType) const {
    for (const auto& ref : _affectDatas)
        if (Affect* a = ref.Get())
            if (int(a->GetAffectData().Type()) == affectType) return &a->GetAffectData();
    return nullptr;
}

// ---- per-frame state step ----

void Character::Update() {
    // Equal states mean the entry work is done, so a lasting state costs nothing more per frame.
    if (_nextState == _state) return;
    ApplyState();
}

// Equal x keeps the present facing, so a move straight up or down does not turn the unit.
void Character::FaceTowardX(float x) {
    float own = GetTransform()->Position().x;
    if (x > own)
        SetDirection(FaceDirection::Right);
    else if (x < own)
        SetDirection(FaceDirection::Left);
}

void Character::ApplyState() {
    switch (_nextState) {
        case HeroState::Idle:
            if (CharAnim* anim = _charAnim.Get()) anim->PlayAnimIdle();
            break;
        case HeroState::Run:
        case HeroState::MoveBack:
            if (CharAnim* anim = _charAnim.Get()) anim->PlayAnimRun();
            // The facing is taken once, on entry, so the movement's target must be set before the
            // request is applied.
            if (Movement* m = _movement.Get()) FaceTowardX(m->Target().x);
            break;
        case HeroState::Attack: {
            if (_target) {
                float own = GetTransform()->Position().x;
                // The side comes from the position stored when the unit took aim. Unlike
                // FaceTowardX, an equal x turns the unit left.
                SetDirection(_target->BasePosition().x > own ? FaceDirection::Right : FaceDirection::Left);
            }
            SkillModel* skill = _skill.Get() ? _skill->GetSkill(_usingSkillId) : nullptr;
            if (!skill) {
                // Nothing to play: an attack that can never return to idle
                // would hold the unit for the rest of the battle.
                _nextState = HeroState::Idle;
                // The assignment after the switch then sets _state to Idle as well, so the attack
                // ends here with no animation, effect or event.
                break;
            }
            if (CharAnim* anim = _charAnim.Get()) anim->PlayAnim(skill->_animTrigger);
            AttackBegin();
            _onAttackBegin.Invoke(_id);
            break;
        }
        case HeroState::Cheer:
            if (CharAnim* anim = _charAnim.Get()) anim->PlayAnimCheer();
            break;
        case HeroState::Die:
            // Set ahead of BeginDeath so that the being-die handlers already read the unit's state
            // as Die.
            _state = HeroState::Die;
            BeginDeath();
            break;
    }
    // This makes the two states equal and stops the entry work from running again in the next
    // Update.
    _state = _nextState;
}

// Purely visual: a skill without a begin effect, or a unit without a target, shows nothing and the
// attack goes on. The effect appears at the stored aim point, not where the target may have moved
// since.
void Character::AttackBegin() {
    SkillModel* skill = _skill.Get() ? _skill->GetSkill(_usingSkillId) : nullptr;
    if (!skill || !skill->_atkBeginEffRef.Get() || !_target) return;
    engine::Object* fx = engine::Instantiate(skill->_atkBeginEffRef);
    if (fx) fx->GetTransform()->SetPosition(_target->AimPosition());
}

// ---- firing ----

void Character::AttackFire() {
    SkillModel* skill = _skill.Get() ? _skill->GetSkill(_usingSkillId) : nullptr;
    if (!skill) return;
    // _skill cannot be null here, since the skill was read through it.
    const glm::vec3 launch = _skill->GetLaunchpad(skill->_launchpadType);
    const int projectileId = BattleUID::GenerateProjectileId();  // drawn even when nothing follows
    if (!skill->_projectileRef.Get() || !_target) return;

    // The buffs are weighed at the moment of firing, so one added later does not change a
    // projectile in flight. The result is the bonus alone: a skill damage of 50 with a bonus of 10
    // gives the projectile 60 below.
    const int buffDamage =
        BattleUtils::GetBuffDamage(_buffStats, *skill, AttackRole::Aggressive, float(skill->_damage));

    engine::Object* obj = engine::Instantiate(skill->_projectileRef);
    if (!obj) return;
    obj->GetTransform()->SetPosition(launch);
    obj->GetTransform()->SetLocalEuler({0, 0, 0});
    obj->SetName(obj->Name() + " " + std::to_string(projectileId));
    obj->SetLayer(ObjectLayers::Projectile);
    Projectile* projectile = obj->GetComponent<Projectile>();
    MovementGraph* graph = obj->GetComponent<MovementGraph>();
    if (!projectile) {
        // An object without a Projectile cannot take the settings below, so it is removed instead
        // of being left in the scene.
        engine::Object::Destroy(obj);
        return;
    }

    // The accuracy set on the target overrides the skill's; None means that the target asks for
    // nothing special.
    Accuracy accuracy = _target->GetAccuracy() != Accuracy::None ? _target->GetAccuracy() : skill->_accuracy;
    glm::vec3 landing = _target->AimPosition();
    if (accuracy == Accuracy::Miss) {
        // A point drawn evenly inside the unit disc, pushed out so that a
        // miss lands 0.5 to 0.8 away on each axis.
        auto& rng = engine::RandomSource::Default().Gameplay();
        float rx = 0, ry = 0;
        // Draws from the square and rejects what falls outside the disc. The disc covers about 79
        // percent of the square, so most shots need one or two draws; the number taken from the
        // gameplay random source therefore varies.
        do {
            rx = rng.Range(-1.f, 1.f);
            ry = rng.Range(-1.f, 1.f);
        } while (rx * rx + ry * ry > 1.f);
        auto push = [](float r) {
            // Scaled to at most 0.3 and then moved 0.5 away from zero: 0.5 becomes 0.15 and then
            // 0.65, -1 becomes -0.3 and then -0.8, and 0 becomes 0.5.
            float v = 0.3f * r;
            return v >= 0 ? v + 0.5f : v - 0.5f;
        };
        landing.x += push(rx);
        landing.y += push(ry);
    }

    projectile->SetId(projectileId);
    projectile->SetTeam(_team);
    projectile->SetDamageValue(float(skill->_damage + buffDamage));
    projectile->SetSkillRange(skill->_skillRange);
    projectile->SetSkillType(skill->_type);
    // The live aim transform is null for a bare point or a unit that is gone. The landing point is
    // passed as well and is there in either case.
    projectile->SetTarget(_target->Aim());
    projectile->SetTargetPosition(landing);
    projectile->SetPreferredTarget(skill->_preferredTarget);
    projectile->SetTargetId(_target->Id());
    projectile->SetOwner(_charId);
    projectile->SetOwnerId(_id);
    projectile->SetAccuracy(accuracy);
    projectile->SetOwnerClass(_charClass);

    const ProjectileAsset* settings = projectile->Data();
    if (graph) {
        // Both ends of the path are in place before the graph is activated.
        graph->SetStartPoint(launch);
        graph->SetEndPoint(landing);
        graph->SetActive(true);
        if (settings && settings->ShadowRef().Get()) {
            if (engine::Object* shadowObj = engine::Instantiate(settings->ShadowRef())) {
                if (auto* shadow = shadowObj->GetComponent<MovementGraphShadow>()) {
                    shadow->Attach(graph);
                    // The shadow starts from the unit's own position rather than from the launch
                    // point, and ends where the projectile lands.
                    shadow->SetStartPosition(GetTransform()->Position());
                    shadow->SetEndPosition(landing);
                }
            }
        }
    }
    if (settings && settings->StuckOnAttacker()) {
        if (auto* stuck = obj->GetComponent<MovementStuck>()) stuck->SetTarget(GetTransform());
        // Listed so that the attacker's death also clears a projectile attached to the attacker
        // itself.
        _stuckProjectiles.emplace_back(projectile);
    }
    // Shown at the target's aim point, not at the landing point, so a miss does not shift this
    // effect.
    if (skill->_skillEffectRef.Get()) {
        if (engine::Object* fx = engine::Instantiate(skill->_skillEffectRef))
            fx->GetTransform()->SetPosition(_target->AimPosition());
    }
    // Called after all settings are in, so the AI and then the listeners receive a fully prepared
    // projectile.
    if (CharacterAI* ai = _characterAI.Get()) ai->AI_Attacked(projectile);
    _onProjectileCreated.Invoke(projectile);
}

// ---- death ----

engine::Object* Character::ShowAtUnit(const std::string& objectName, bool dieSprite) {
    engine::Template* tmpl = CharacterAsset::LoadObject(objectName);
    if (!tmpl) return nullptr;
    engine::Object* o = engine::Instantiate(tmpl);
    if (!o) return nullptr;
    o->GetTransform()->SetPosition(GetTransform()->Position());
    o->GetTransform()->SetLocalEuler({0, _dir == FaceDirection::Right ? 180.f : 0.f, 0});
    // The unit's own sprite replaces the template's, when its graphic has one.
    if (CharAnim* anim = _charAnim.Get())
        if (engine::Sprite* own = dieSprite ? anim->DieSprite() : anim->ShieldSprite())
            if (auto* sprite = o->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetSprite(own);
    return o;
}

void Character::BeginDeath() {
    // The being-die event, the sound and the closing routine must happen once per unit.
    if (_dying) return;
    _dying = true;
    _onBeingDie.Invoke(_id);
    if (CharacterAI* ai = _characterAI.Get()) ai->SetAction(CharacterAI::AIAction::None);
    DestroyAllStuckProjectile();
    // Hides the graphic alone. The unit itself remains until FinishDeath destroys it, and the
    // DieTroop object takes its place on screen.
    if (auto* anchor = _graphicAnchor.Get()) anchor->GetObject()->SetActive(false);
    StartRoutine(FinishDeath());
    ShowAtUnit("DieTroop", true);
    if (auto* sfx = _dieSFX.Get()) Qirv::Sound::SoundManager::SFX_Play(sfx);
}

// Leaves a tenth of a second between the being-die and the dead events. The AI and the listeners
// are told before the object is destroyed, so they can still look the unit up.
engine::Routine Character::FinishDeath() {
    co_await engine::WaitSeconds(0.1);
    if (CharacterAI* ai = _characterAI.Get()) ai->AI_Dead();
    _onCharacterDead.Invoke(_id);
    engine::Object::Destroy(GetObject());
}

// ---- handlers ----

void Character::OnHpChanged(int, Team, int, int hp) {
    // Hit points left mean a fresh bar and nothing more. At 0 or below the bar keeps its last
    // reading and death is requested, to be carried out by Update.
    if (hp > 0) {
        if (ProgressBar* bar = _hpProgressBar.Get())
            if (Health* h = _health.Get()) bar->SetPercentShown(h->Percent());
        return;
    }
    Die();
}

void Character::OnShieldChanged(int, Team, int, int shield) {
    // A shield that still holds shows nothing; the object appears once the value is 0 or less.
    if (shield > 0) return;
    ShowAtUnit("ShieldObject", false);
}

void Character::OnAnimIdle_Enter() {
    // Start registers this handler in two places, so one return to idle can arrive twice; the
    // first call sets both states to Idle and the second finds nothing to do. Both states must be
    // Attack: if Run or Die has been requested meanwhile, that request has to stand.
    if (_state == HeroState::Attack && _nextState == HeroState::Attack) {
        _state = HeroState::Idle;
        _nextState = HeroState::Idle;
    }
}

void Character::OnAttack_Fire() { AttackFire(); }

void Character::OnMoveFinished(MovementMoveType) {
    // Movement may have turned the unit, as a walk back does. Once it stops, the player's units
    // face right again and the others left.
    SetDirection(_team == Team::Player ? FaceDirection::Right : FaceDirection::Left);
}

void Character::MeetEndLine() {
    if (CharacterAI* ai = _characterAI.Get()) ai->AI_MeetEndLine();
}

// ---- what others put on the unit ----

void Character::AddAttackedDamage(const DamageOvertime& dot) {
    // One lasting damage at a time: while an entry is listed, a new one is ignored, neither queued
    // nor merged.
    if (!_damageOTs.empty()) return;
    // Assignment keeps the whole entry; the copy constructor would keep
    // only the designer settings and lose the damage.
    _damageOTs.emplace_back();
    _damageOTs.back() = dot;
}

// Advances each lasting damage by one turn. An entry that is due deals its damage, shows its
// impact and effect, uses up one of its times and starts waiting again. With 2 impact times it
// strikes on two due turns and is removed after the second.
void Character::CheckAttackedDamageOT() {
    size_t i = 0;
    while (i < _damageOTs.size()) {
        // The reference stays in use across ApplyDamage. AddAttackedDamage refuses new entries
        // while the list holds one, so a call to it from there cannot move the entries.
        DamageOvertime& dot = _damageOTs[i];
        if (dot.TickTurn()) {
            if (dot.GetDamage()) {
                bool willShake = false;
                BattleUtils::ApplyDamage(*dot.GetDamage(), *this, BattleConfigs::CounterModifier, 0.f, willShake);
            }
            // A due turn is used up even when the entry carries no damage.
            dot.SetImpactTimes(dot.ImpactTimes() - 1);
            if (dot.ImpactRef().Get()) {
                BattleUtils::CreateImpact(dot.ProjectileName() + " (DamageOT)", _battle.Get(), this, AimPosition(),
                                          dot.ImpactRef());
            }
            if (dot.EffectRef().Get()) {
                if (engine::Object* fx = engine::Instantiate(dot.EffectRef()))
                    if (auto* effect = fx->GetComponent<Effect>()) effect->SetPositionRelative(*this);
            }
            dot.ResetTick();
        }
        // After an erase the next entry slides into position i, so the index moves on only past an
        // entry that stays.
        if (dot.ImpactTimes() > 0)
            ++i;
        else
            _damageOTs.erase(_damageOTs.begin() + std::ptrdiff_t(i));
    }
}

void Character::AddBuffstat(std::shared_ptr<Buffstat> buff) {
    if (!buff) return;
    // Listed before the event goes out, so a handler already finds the buff on the unit. There is
    // no check for duplicates: the same buff added twice counts twice in AttackSpeedBonus.
    _buffStats.push_back(buff);
    _onCharacterBuffstatAdded.Invoke(buff.get());
}

// Lists an affect by its life type. With one of the same type already present, SingleFirst keeps
// the old one and destroys the newcomer, SingleLast destroys the old one and lists the newcomer,
// and the remaining types pile up side by side.
void Character::AddAffect(Affect* affect) {
    if (!affect) return;
    AffectData& data = affect->GetAffectData();
    // Looked up before the newcomer is listed, or the search could find the newcomer itself.
    AffectData* listed = FindAffectData(int(data.Type()));
    auto list = [&] {
        _affectDatas.emplace_back(affect);
        // Lets an affect that ends by itself take its entry off the list.
        affect->SetDestroyingListener(this, [this](AffectData* d) { OnAffect_Destroying(d); });
    };
    switch (data.LifeType()) {
        case AffectData::AffectLifeType::SingleFirst:
            if (listed) {
                affect->DestroySelf();
                return;
            }
            list();
            break;
        case AffectData::AffectLifeType::SingleLast:
            if (listed && listed->GetAffect()) listed->GetAffect()->DestroySelf();
            list();
            break;
        default:
            list();
            break;
    }
}

void Character::OnAffect_Destroying(AffectData* data) {
    // The entry of the affect that ends goes; so do entries of affects whose
    // objects went without a word. Removing only the first gone entry would
    // keep the ending affect listed.
    std::erase_if(_affectDatas, [data](const engine::Ref<Affect>& ref) {
        Affect* a = ref.Get();
        // Compared by address, so another affect of the same type keeps its entry.
        return !a || &a->GetAffectData() == data;
    });
}

void Character::NotifyFinishTurn_For_AffectData(int turn) {
    // An affect that expires leaves the list at once; the one after it moves
    // into its place and waits for the next pass.
    for (size_t i = 0; i < _affectDatas.size(); ++i)
        if (Affect* a = _affectDatas[i].Get()) a->NotifyFinishTurn(turn);
}

void Character::AddStuckProjectile(Projectile* p) {
    if (p) _stuckProjectiles.emplace_back(p);
}

void Character::DestroyAllStuckProjectile() {
    // The loop runs over a copy, so it holds even if ending a projectile changes the unit's own
    // list.
    const std::vector<engine::Ref<Projectile>> stuck = _stuckProjectiles;
    for (const auto& ref : stuck)
        if (Projectile* p = ref.Get()) p->DestroyStuckProjectile();
    _stuckProjectiles.clear();
}

void Character::NotifyReady_ForReform() { _onReadyReform.Invoke(_id); }

void Character::BreakShield(bool isBroken) {
    if (CharAnim* anim = _charAnim.Get()) anim->SetBroken(isBroken);
}

void Character::ResetAllAnimTrigger() {
    if (CharAnim* anim = _charAnim.Get()) anim->ResetAllTrigger();
}

// Adds up the fixed values of the attack-speed buffs: 0.5 and 0.25 give 0.75, and an empty list
// gives 0. Percent() is not read, and a kind that does not override Value() adds 0.
float AttackSpeedBonus(const std::vector<std::shared_ptr<Buffstat>>& buffs) {
    float sum = 0;
    for (const auto& b : buffs)
        if (b && b->Type() == BuffType::AtkSpeed) sum += b->Value();
    return sum;
}
