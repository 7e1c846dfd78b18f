#pragma once
// AIManager: the top of the battle's AI. One lives in the battle scene. It
// owns a class AI per (troop class, team) and a group AI per card group (all
// units of one character id on one side), hands every frame down to the
// class AIs and starts each turn on them. Groups are filed here when the
// battle creates units; none is removed before the scene ends.

#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetEnums.h"
#include "engine/core/Component.h"

class Battle;
class ClassAI;
class GroupAI;

class AIManager : public engine::Component {
public:
    AIManager();
    ~AIManager() override;
    static void Describe(engine::Fields<AIManager>& f);

    /// The manager of the running battle scene, or null.
    static AIManager* Instance();

    void BeginTurn(int turn, int attackingGroupId);
    /// The first group of that character id on that team, or null.
    GroupAI* GetGroupAI(const std::string& charId, Team team) const;
    /// Takes the group over and files it under its class AI, making that one when needed.
    void AddGroupAI(Battle* battle, std::unique_ptr<GroupAI> groupAI);
    ClassAI* GetClassAI(CharClass charClass, Team team) const;
    std::unique_ptr<ClassAI> CreateClassAI(CharClass charClass, Team team);

    const std::vector<std::unique_ptr<ClassAI>>& ClassAIs() const { return _classAIs; }
    const std::vector<std::unique_ptr<GroupAI>>& GroupAIs() const { return _groupAIs; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<AIManager> _instance;
    std::vector<std::unique_ptr<ClassAI>> _classAIs;
    std::vector<std::unique_ptr<GroupAI>> _groupAIs;
};
