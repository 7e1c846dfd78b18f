#pragma once
// Formation::Node: the place of one unit on the formation grid: its group,
// the row (0 is the front), the first column it covers and how many cells
// of that row it takes, and the uid of the unit on it (0 once it died).
// The grid settles rows and columns; whoever asks for a layout writes the
// four world positions through its layout callback. Nodes are owned by
// their group; a unit may keep its node (shared) after the group let go.

#include <memory>

#include <glm/vec3.hpp>

#include "data/assets/AssetEnums.h"
#include "engine/core/Event.h"

namespace Formation {

class Group;

class Node : public std::enable_shared_from_this<Node> {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    int CharId() const { return _charId; }
    void SetCharId(int uid) { _charId = uid; }
    Team GetTeam() const { return _team; }
    void SetTeam(Team team) { _team = team; }
    int Row() const { return _row; }
    void SetRow(int row) { _row = row; }
    int Col() const { return _col; }
    void SetCol(int col) { _col = col; }
    int Space() const { return _space; }
    void SetSpace(int space) { _space = space; }
    int RandomIndex() const { return _rId; }
    void SetRandomIndex(int index) { _rId = index; }

    int GroupId() const { return _groupId; }
    /// The group holding the node, or null once the grid was cleared.
    Group* GetGroup() const { return _group.lock().get(); }
    void SetGroup(const std::shared_ptr<Group>& group);

    glm::vec3 Position1() const { return _position1; }
    void SetPosition1(glm::vec3 p) { _position1 = p; }
    glm::vec3 Position2() const { return _position2; }
    void SetPosition2(glm::vec3 p) { _position2 = p; }
    glm::vec3 Position3() const { return _position3; }
    void SetPosition3(glm::vec3 p) { _position3 = p; }
    glm::vec3 Position4() const { return _position4; }
    void SetPosition4(glm::vec3 p) { _position4 = p; }
    /// Where the unit stands: the fourth position.
    glm::vec3 Position() const { return _position4; }

    template <class F>
    void SetNotifyUpdateListener(F&& listener) {
        _onNotifyUpdate.Add(std::forward<F>(listener));
    }
    template <class F>
    void SetNotifyDeleteListener(F&& listener) {
        _onNotifyDelete.Add(std::forward<F>(listener));
    }
    void NotifyUpdate() { _onNotifyUpdate.Invoke(); }
    void NotifyDelete() { _onNotifyDelete.Invoke(); }

private:
    engine::Event<> _onNotifyUpdate;
    engine::Event<> _onNotifyDelete;
    int _id = 0;
    int _groupId = 0;
    Team _team = Team::Player;
    int _row = 0;
    int _col = 0;
    int _space = 0;
    int _charId = 0;
    glm::vec3 _position1{0}, _position2{0}, _position3{0}, _position4{0};
    int _rId = 0;
    std::weak_ptr<Group> _group;
};

}  // namespace Formation
