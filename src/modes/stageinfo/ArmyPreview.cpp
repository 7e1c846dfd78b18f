/*
 * Keeps three things in step for each unit of an army: a node in the shared formation grid, a
 * record in _charById and a figure in the scene. AddChar and RemoveChar change all three, then
 * recompute the group offsets and run ReformatAll. The grid answers through OnNodeCoordUpdated,
 * which turns a node's row and column into positions and moves the matching figure. Node and unit
 * are tied together by the unit id, and the team selects this army's part of the grid.
 */
#include "modes/stageinfo/ArmyPreview.h"

#include <algorithm>

#include "battle/BattleConfigs.h"
#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "data/assets/CharacterAsset.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void ArmyPreview::Describe(engine::Fields<ArmyPreview>& f) {
    f.Base<engine::Component>();
    f.Add("_pivot", &ArmyPreview::_pivot);
    f.Add("_unitX", &ArmyPreview::_unitX);
    f.Add("_unit_Y", &ArmyPreview::_unit_Y);
    f.Add("_charRef", &ArmyPreview::_charRef);
    f.Add("_curve", &ArmyPreview::_curve);
    f.Add("_charObjs", &ArmyPreview::_charObjs);
    f.Add("_sign", &ArmyPreview::_sign);
    f.Add("_side", &ArmyPreview::_side);
    f.Add("_team", &ArmyPreview::_team);
    f.Add("_running", &ArmyPreview::_running);
}

void ArmyPreview::Awake() { _nodeManager = &Formation::NodeManager::Instance(); }

void ArmyPreview::AddChar(int groupId, int amount, int formUnit, const std::string& charId, CharacterAsset* charAsset) {
    // Lets units be added before Awake has run.
    if (!_nodeManager) _nodeManager = &Formation::NodeManager::Instance();
    for (int i = 0; i < amount; ++i) {
        const int unitId = ++_sCharId;
        const int row = _nodeManager->GetRowAvailable(_team, groupId, formUnit);
        // A negative row means the group has no room for a unit of this size.
        if (row < 0) continue;
        std::shared_ptr<Formation::Node> node = _nodeManager->Obtain(_team, groupId);
        node->SetRow(row);
        node->SetCol(0);
        node->SetSpace(formUnit);
        node->SetCharId(unitId);
        auto unit = std::make_shared<CharacterPreviewData>(charId, unitId, _team, _side, node);
        // Added at the back, which is what lets RemoveChar take the newest unit with pop_back.
        _charById[charId].push_back(unit);
        // May be null when no figure can be made; the unit still keeps its node and its record, so
        // later code tests Preview() before use.
        unit->SetPreview(CreateCharObj(_team, _side, unitId, node, charAsset));
        _nodeManager->FormatGroupLine(_team, groupId);
        if (std::find(_groupIds.begin(), _groupIds.end(), groupId) == _groupIds.end()) _groupIds.push_back(groupId);
    }
    // The offsets cover the whole team, so they are recomputed once after the batch, and before
    // ReformatAll, whose callback receives a row offset.
    _nodeManager->CalcGroupOffset(_team);
    ReformatAll();
}

void ArmyPreview::RemoveChar(int /*groupId*/, int amount, const std::string& typeId) {
    if (!_nodeManager) _nodeManager = &Formation::NodeManager::Instance();
    int removed = 0;
    for (int i = 0; i < amount; ++i) {
        auto it = _charById.find(typeId);
        // Asking for 5 when 3 are left removes 3; the other turns do nothing.
        if (it == _charById.end() || it->second.empty()) continue;
        // This copy keeps the unit alive after pop_back, while its figure and node are being
        // removed.
        std::shared_ptr<CharacterPreviewData> unit = it->second.back();
        it->second.pop_back();
        if (CharacterPreview* preview = unit->Preview()) engine::Object::Destroy(preview->GetObject());
        if (const auto& node = unit->Node()) {
            // The node's own group, whatever group the caller named.
            const int group = node->GroupId();
            _nodeManager->DeleteNode(_team, group, node->Id());
            _nodeManager->FormatGroupLine(_team, group);
        }
        ++removed;
    }
    _nodeManager->CalcGroupOffset(_team);
    // With nothing removed no figure has to move, but the group list is still put in order.
    if (removed > 0)
        ReformatAll();
    else
        std::sort(_groupIds.begin(), _groupIds.end());
}

// Lays the groups out again in rising id order. Relies on the caller to have set _nodeManager.
void ArmyPreview::ReformatAll() {
    std::sort(_groupIds.begin(), _groupIds.end());
    for (int id : _groupIds)
        _nodeManager->Reformat(_team, id,
                               [this](float offset, Formation::Node* node) { OnNodeCoordUpdated(offset, node); });
}

void ArmyPreview::RemoveAllChar(bool destroyObject) {
    if (!_nodeManager) _nodeManager = &Formation::NodeManager::Instance();
    for (auto& [id, units] : _charById)
        for (auto& unit : units) {
            // With false the figures stay in the scene, while their nodes and unit records still
            // go.
            if (destroyObject)
                if (CharacterPreview* preview = unit->Preview()) engine::Object::Destroy(preview->GetObject());
            if (const auto& node = unit->Node()) _nodeManager->DeleteNode(_team, node->GroupId(), node->Id());
        }
    _nodeManager->Clear();
    _charById.clear();
}

// Units come grouped by character id in the map's sorted order, oldest first within each. The list
// is a copy that shares the units, so later adding or removing does not change it.
std::vector<std::shared_ptr<CharacterPreviewData>> ArmyPreview::GetAllCharData() const {
    std::vector<std::shared_ptr<CharacterPreviewData>> all;
    for (const auto& [id, units] : _charById) all.insert(all.end(), units.begin(), units.end());
    return all;
}

// Returns the live list, not a copy: it changes as units come and go, and RemoveAllChar ends its
// life. The static empty list gives unknown ids something valid to refer to.
const std::vector<std::shared_ptr<CharacterPreviewData>>& ArmyPreview::UnitsOf(const std::string& charId) const {
    static const std::vector<std::shared_ptr<CharacterPreviewData>> none;
    auto it = _charById.find(charId);
    return it == _charById.end() ? none : it->second;
}

CharacterPreview* ArmyPreview::CreateCharObj(Team team, BattleSide side, int unitId,
                                             const std::shared_ptr<Formation::Node>& node, CharacterAsset* charAsset) {
    engine::Object* parent = _charObjs ? _charObjs->GetObject() : nullptr;
    engine::Object* obj = _charRef ? engine::Instantiate(_charRef, parent) : nullptr;
    if (!obj) return nullptr;
    CharacterPreview* preview = obj->GetComponent<CharacterPreview>();
    if (!preview) {
        engine::log::Error("stageinfo", "the preview unit template has no CharacterPreview");
        // The instance already exists in the scene, so it has to be destroyed before giving up.
        engine::Object::Destroy(obj);
        return nullptr;
    }
    // The graphic is a child of the figure and brings the animator; without an asset or graphic
    // the figure has none, and the run step below is skipped.
    if (engine::Template* graphic = charAsset ? charAsset->GenerateGraphic(_team) : nullptr) {
        if (engine::Object* g = engine::Instantiate(graphic, obj))
            preview->SetAnimator(g->GetComponent<engine::Animator>());
    }
    obj->SetActive(true);
    preview->SetCharId(unitId);
    preview->SetNode(node);
    preview->SetTeam(team);
    preview->SetSide(side);
    obj->SetName((charAsset ? charAsset->_name : std::string()) + (team == Team::Enemy ? " (E)" : " (P)"));
    if (_running)
        if (engine::Animator* a = preview->GetAnimator()) {
            a->speed = 0.5f;
            a->SetTrigger("Run");
        }
    return preview;
}

void ArmyPreview::OnNodeCoordUpdated(float offsetRow, Formation::Node* node) {
    if (!node) return;
    const float r = float(node->Row());
    const float c = float(node->Col());
    const float s = float(node->Space());
    const float C = float(BattleConfigs::MAX_COLS_SIZE);
    const glm::vec3 P = _pivot ? _pivot->Position() : glm::vec3(0);
    // The middle of the columns the unit takes up: column 2 with space 3 covers 2 to 4, so h is 3.
    const float h = c + (s - 1) * 0.5f;
    // Depth falls with the row and, far more slightly, with the column: row 2 and h 3 give 1 - 0.2
    // - 0.006 = 0.794. It is subtracted from z, so lower rows and columns get a smaller z.
    const float d = 1 - r / 10 - h / 500;
    // The column's share of the grid's width picks the point on the curve. The default curve is
    // flat at 0, which makes the fourth position equal the third.
    const float f = _curve.Evaluate((c / C) * (_curve.EndTime() - _curve.StartTime()));
    node->SetPosition1({h, r, -1});
    node->SetPosition2({_unitX * r * _sign, h * _unit_Y, -d});
    // _sign mirrors the army left to right. With the pivot at 0, _unitX 0.5, row 2 and offset 1, x
    // is 1.5, or -1.5 when _sign is -1.
    const glm::vec3 p3{P.x + _unitX * r * _sign + _unitX * offsetRow * _sign, P.y + h * _unit_Y, P.z - d};
    node->SetPosition3(p3);
    node->SetPosition4({p3.x - f * _sign, p3.y, P.z - d});
    // All four positions are in place before the node reports the change and the figure is moved.
    node->NotifyUpdate();
    UpdateCharPosition(_team, node->CharId());
}

// Finds the unit by id across all characters and stops at the first match, since AddChar gives
// each unit its own id. An id with no unit does nothing.
void ArmyPreview::UpdateCharPosition(Team /*team*/, int unitId) {
    for (auto& [id, units] : _charById)
        for (auto& unit : units) {
            if (unit->CharUid() != unitId) continue;
            unit->UpdatePosition();
            // Runs after UpdatePosition because the drawing order comes from the figure's local z:
            // -0.5 gives 50, and a smaller z gives a higher order, drawn in front.
            if (CharacterPreview* preview = unit->Preview())
                if (engine::Animator* a = preview->GetAnimator())
                    if (auto* r = a->GetObject()->GetComponent<engine::SpriteRenderer>())
                        r->SetSortingOrder(int(preview->GetTransform()->LocalPosition().z * -100));
            return;
        }
}
