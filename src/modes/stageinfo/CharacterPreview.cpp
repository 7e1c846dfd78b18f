/*
 * Places and turns the figures of the pre-battle preview and removes them once they have marched
 * off. A unit's record keeps its place and passes it on to its figure, while the figure and its
 * interface twin turn their graphic by the side they are given. Side and place are stored even
 * when there is nothing to move yet, and they are not applied again later, so the figure or
 * graphic has to be attached first.
 */
#include "modes/stageinfo/CharacterPreview.h"

#include "battle/formation/Node.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "modes/stageinfo/ArmyPreview.h"

namespace {
// Facing left is the graphic turned half round about the up axis.
glm::vec3 FacingOf(BattleSide side) { return {0, side == BattleSide::Left ? 180.f : 0.f, 0}; }
}  // namespace

void CharacterPreview::Describe(engine::Fields<CharacterPreview>& f) {
    f.Base<engine::Component>();
    f.Add("_animator", &CharacterPreview::_animator);
    f.Add("_charId", &CharacterPreview::_charId);
    f.Add("_team", &CharacterPreview::_team);
    f.Add("_side", &CharacterPreview::_side);
}

engine::Animator* CharacterPreview::GetAnimator() const { return _animator.Get(); }

// The new animator keeps the rotation it came with; SetSide has to follow to turn it.
void CharacterPreview::SetAnimator(engine::Animator* animator) { _animator = animator; }

void CharacterPreview::SetSide(BattleSide side) {
    _side = side;
    if (engine::Animator* a = _animator.Get()) a->GetTransform()->SetLocalEuler(FacingOf(side));
}

CharacterPreviewData::CharacterPreviewData(std::string charId, int charUid, Team team, BattleSide side,
                                           std::shared_ptr<Formation::Node> node)
    : _charId(std::move(charId)), _charUid(charUid), _team(team), _side(side), _node(std::move(node)) {}

void CharacterPreviewData::SetPosition(glm::vec3 position) {
    _position = position;
    if (CharacterPreview* preview = _charPreview.Get()) preview->GetTransform()->SetPosition(position);
}

// Without a node the stored place and the figure stay as they are.
void CharacterPreviewData::UpdatePosition() {
    if (_node) SetPosition(_node->Position4());
}

void CharacterPreviewUI::Describe(engine::Fields<CharacterPreviewUI>& f) {
    f.Base<engine::Component>();
    f.Add("_side", &CharacterPreviewUI::_side);
}

// The setters reach the image through this reference: before it is set, a sprite is dropped and a
// side is stored without turning anything.
void CharacterPreviewUI::Awake() { _image = GetComponent<engine::Image>(); }

engine::Sprite* CharacterPreviewUI::Sprite() const { return _image ? _image->GetSprite() : nullptr; }

void CharacterPreviewUI::SetSprite(engine::Sprite* sprite) {
    if (engine::Image* image = _image.Get()) image->SetSprite(sprite);
}

void CharacterPreviewUI::SetSide(BattleSide side) {
    _side = side;
    if (engine::Image* image = _image.Get()) image->GetTransform()->SetLocalEuler(FacingOf(side));
}

void ScoutPreview::Describe(engine::Fields<ScoutPreview>& f) {
    f.Base<engine::Component>();
    f.Add("_army", &ScoutPreview::_army);
}

void SetupTroopStateBehaviour::Describe(engine::Fields<SetupTroopStateBehaviour>& f) {
    f.Base<engine::StateMachineBehaviour>();
}

// With a Delay of 0.05 and frames of 0.02 the stored value goes to 0.03, then 0.01; the third
// update gets -0.01 and fires "Appear" without writing the value back.
void SetupTroopStateBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    float delay = animator.GetFloat("Delay") - float(engine::Time::deltaTime());
    if (delay <= 0)
        animator.SetTrigger("Appear");
    else
        animator.SetFloat("Delay", delay);
}

void SetupTroopStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!state.IsName("SetupTroopDisappear")) return;
    // Destroying only the animator's own object would leave the figure above it behind.
    if (engine::Object* parent = animator.GetObject()->Parent()) engine::Object::Destroy(parent);
}
