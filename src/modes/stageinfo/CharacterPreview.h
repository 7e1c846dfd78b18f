#pragma once
// The small pieces of the pre-battle preview: the figure of one unit
// (CharacterPreview) and the record the army keeps of it
// (CharacterPreviewData), an image figure for interface rows
// (CharacterPreviewUI), a holder of an army for scouting screens
// (ScoutPreview) and the animator state that makes a figure appear after
// its delay and removes it once it has marched off (SetupTroopStateBehaviour).

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "data/army/CharEnums.h"
#include "economy/cards/BattleSide.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
}
namespace Formation {
class Node;
}
class ArmyPreview;

/// The figure of one preview unit. Its side turns the graphic to face the other army.
class CharacterPreview : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterPreview>& f);

    int CharId() const { return _charId; }
    void SetCharId(int id) { _charId = id; }
    const std::shared_ptr<Formation::Node>& Node() const { return _node; }
    void SetNode(std::shared_ptr<Formation::Node> node) { _node = std::move(node); }
    void SetTeam(Team team) { _team = team; }
    BattleSide Side() const { return _side; }
    /// Left turns the graphic half round about the up axis; any other side faces it forward.
    void SetSide(BattleSide side);

    engine::Animator* GetAnimator() const;
    void SetAnimator(engine::Animator* animator);

private:
    engine::Ref<engine::Animator> _animator;
    int _charId = 0;
    std::shared_ptr<Formation::Node> _node;
    Team _team = Team::Player;
    BattleSide _side = BattleSide::Left;
};

/// One unit of a preview army: which character, its unit id, its node and its figure.
class CharacterPreviewData {
public:
    CharacterPreviewData() = default;
    CharacterPreviewData(std::string charId, int charUid, Team team, BattleSide side,
                         std::shared_ptr<Formation::Node> node);

    const std::string& CharId() const { return _charId; }
    void SetCharId(std::string id) { _charId = std::move(id); }
    int CharUid() const { return _charUid; }
    void SetCharUid(int uid) { _charUid = uid; }
    glm::vec3 Position() const { return _position; }
    /// Stores the place and moves the figure there, in world space.
    void SetPosition(glm::vec3 position);
    const std::shared_ptr<Formation::Node>& Node() const { return _node; }
    void SetNode(std::shared_ptr<Formation::Node> node) { _node = std::move(node); }
    Team GetTeam() const { return _team; }
    void SetTeam(Team team) { _team = team; }
    BattleSide Side() const { return _side; }
    void SetSide(BattleSide side) { _side = side; }
    engine::Sprite* Sprite() const { return _sprite.Get(); }
    void SetSprite(engine::Sprite* sprite) { _sprite = sprite; }
    CharacterPreview* Preview() const { return _charPreview.Get(); }
    void SetPreview(CharacterPreview* preview) { _charPreview = preview; }

    /// Moves to the node's standing place.
    void UpdatePosition();

private:
    std::string _charId;
    int _charUid = 0;
    Team _team = Team::Player;
    BattleSide _side = BattleSide::Left;
    glm::vec3 _position{0};
    std::shared_ptr<Formation::Node> _node;
    engine::Ref<engine::Sprite> _sprite;
    engine::Ref<CharacterPreview> _charPreview;
};

/// A unit figure drawn as an interface image.
class CharacterPreviewUI : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterPreviewUI>& f);

    engine::Sprite* Sprite() const;
    void SetSprite(engine::Sprite* sprite);
    BattleSide Side() const { return _side; }
    void SetSide(BattleSide side);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _image;
    BattleSide _side = BattleSide::Left;
};

/// Holds the army of a scouting view.
class ScoutPreview : public engine::Component {
public:
    static void Describe(engine::Fields<ScoutPreview>& f);
    engine::Ref<ArmyPreview> _army;
};

/// Counts the animator's "Delay" down while its state plays and fires
/// "Appear" when it runs out; when "SetupTroopDisappear" ends, the figure
/// holding the animator is destroyed.
class SetupTroopStateBehaviour : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<SetupTroopStateBehaviour>& f);
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
