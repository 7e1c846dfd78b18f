/*
 * Files units' groups under class AIs and passes frames and turns down to those. AddGroupAI is the
 * way in: it finds or makes the class AI for the group's class and team, stores the group, then
 * links the two. Groups get no direct call from Update or BeginTurn, which reach the class AIs in
 * the order they were made.
 */
#include "battle/ai/AIManager.h"

#include "battle/ai/CavalryClassAI.h"
#include "battle/ai/ClassAI.h"
#include "battle/ai/GroupAI.h"

void AIManager::Describe(engine::Fields<AIManager>& f) {
    f.Base<engine::Component>();
    f.Name("AIManager");
}

// Defined here because the owning vectors need the full ClassAI and GroupAI types, which the
// header only declares.
AIManager::AIManager() = default;
AIManager::~AIManager() = default;

AIManager* AIManager::Instance() { return _instance.Get(); }

void AIManager::Awake() { _instance = this; }
void AIManager::Start() {}

void AIManager::OnDestroy() {
    // Leaves the instance alone if another manager has replaced this one.
    if (_instance == this) _instance = nullptr;
}

void AIManager::Update() {
    // Count taken first: a class AI made during the frame waits for the next one.
    size_t count = _classAIs.size();
    // Indexing instead of iterators keeps the loop valid if the vector grows during a call.
    for (size_t i = 0; i < count && i < _classAIs.size(); ++i) _classAIs[i]->Update();
}

void AIManager::BeginTurn(int turn, int attackingGroupId) {
    // The size is read again each pass, so a class AI added during the loop still gets this turn,
    // unlike in Update.
    for (size_t i = 0; i < _classAIs.size(); ++i) _classAIs[i]->BeginTurn(turn, attackingGroupId);
}

GroupAI* AIManager::GetGroupAI(const std::string& charId, Team team) const {
    for (const auto& g : _groupAIs)
        if (g->CharId() == charId && g->GetTeam() == team) return g.get();
    return nullptr;
}

void AIManager::AddGroupAI(Battle* battle, std::unique_ptr<GroupAI> groupAI) {
    if (!groupAI) return;
    ClassAI* classAI = GetClassAI(groupAI->GetCharClass(), groupAI->GetTeam());
    if (!classAI) {
        std::unique_ptr<ClassAI> made = CreateClassAI(groupAI->GetCharClass(), groupAI->GetTeam());
        // The battle is set only on a newly made class AI; an existing one keeps the battle it was
        // given first.
        made->SetBattle(battle);
        classAI = made.get();
        _classAIs.push_back(std::move(made));
    }
    // The raw pointer is taken before the move empties groupAI; the object itself stays put, so
    // the pointer remains good.
    GroupAI* group = groupAI.get();
    _groupAIs.push_back(std::move(groupAI));
    classAI->AddGroup(group);
}

ClassAI* AIManager::GetClassAI(CharClass charClass, Team team) const {
    for (const auto& c : _classAIs)
        if (c->GetTeam() == team && c->GetCharClass() == charClass) return c.get();
    return nullptr;
}

std::unique_ptr<ClassAI> AIManager::CreateClassAI(CharClass charClass, Team team) {
    switch (charClass) {
        case CharClass::Cav:
            return std::make_unique<CavalryClassAI>(this, charClass, team);
        case CharClass::Skr:
            return std::make_unique<SkirmisherClassAI>(this, charClass, team);
        case CharClass::Inf:
            return std::make_unique<InfantryClassAI>(this, charClass, team);
        default:
            // Any class without its own AI, None included, gets the base behaviour, so the result
            // is never null.
            return std::make_unique<ClassAI>(this, charClass, team);
    }
}
