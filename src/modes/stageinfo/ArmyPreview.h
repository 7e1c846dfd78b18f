#pragma once
// ArmyPreview: one army standing in formation on the pre-battle preview.
// It asks the shared formation grid for a node per unit, with the same
// group rules the battle uses, and moves each unit's figure to the world
// place the grid's layout gives its node. Unit ids and the list of groups
// used only grow while the scene lives.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/army/ArmyPreview.h"
#include "data/army/CharEnums.h"
#include "economy/cards/BattleSide.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "modes/stageinfo/CharacterPreview.h"

class CharacterAsset;
namespace Formation {
class Node;
class NodeManager;
}  // namespace Formation

class ArmyPreview : public engine::Component, public IArmyPreview {
public:
    static void Describe(engine::Fields<ArmyPreview>& f);

    void SetUnitX(float value) { _unitX = value; }
    void SetUnit_Y(float value) { _unit_Y = value; }
    Team GetTeam() const { return _team; }
    void SetTeam(Team team) { _team = team; }
    BattleSide Side() const { return _side; }

    /// Places up to `amount` units of a character in a group; a unit that
    /// finds no room is skipped, though it still takes a unit id.
    void AddChar(int groupId, int amount, int formUnit, const std::string& charId, CharacterAsset* charAsset) override;
    /// Takes away up to `amount` of the character's units, the newest first.
    void RemoveChar(int groupId, int amount, const std::string& typeId);
    void RemoveAllChar(bool destroyObject);
    std::vector<std::shared_ptr<CharacterPreviewData>> GetAllCharData() const;
    /// The grid's layout callback: the node's world places, then its unit moves there.
    void OnNodeCoordUpdated(float offsetRow, Formation::Node* node);

    /// The units of one character, oldest first (empty when none).
    const std::vector<std::shared_ptr<CharacterPreviewData>>& UnitsOf(const std::string& charId) const;
    int LastUnitId() const { return _sCharId; }
    const std::vector<int>& GroupIds() const { return _groupIds; }

    // Set with the scene.
    engine::Ref<engine::Transform> _pivot;
    float _unitX = 0.5f;
    float _unit_Y = 0.26f;
    engine::Ref<engine::Template> _charRef;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::Ref<engine::Transform> _charObjs;
    float _sign = 1;
    BattleSide _side = BattleSide::Left;
    Team _team = Team::Player;
    bool _running = false;

protected:
    void Awake() override;

private:
    CharacterPreview* CreateCharObj(Team team, BattleSide side, int unitId,
                                    const std::shared_ptr<Formation::Node>& node, CharacterAsset* charAsset);
    void UpdateCharPosition(Team team, int unitId);
    void ReformatAll();

    int _sCharId = 0;
    std::vector<int> _groupIds;
    std::map<std::string, std::vector<std::shared_ptr<CharacterPreviewData>>> _charById;
    Formation::NodeManager* _nodeManager = nullptr;
};
