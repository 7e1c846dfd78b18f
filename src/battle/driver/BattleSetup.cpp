// The set-up half of the battle driver: both armies are built from the
// hand-over record, laid out on the formation grid and placed in the
// scene; the hp, shield and death reports of the units keep the totals and
// the losses current while the battle runs.

#include <algorithm>
#include <cmath>

#include "battle/BattleUID.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/Battle.h"
#include "battle/formation/Group.h"
#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Movement.h"
#include "battle/unit/Skill.h"
#include "data/army/GameUtils_Armies.h"
#include "data/army/GameUtils_Ids.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "data/models/CharModel.h"
#include "data/models/ModelLookups.h"
#include "data/models/SkillModel.h"
#include "data/player/Saturating.h"
#include "data/rules/GameRules.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

// Hero models are cached per character and level for the whole run.
ModelLookups& Lookups() {
    static ModelLookups lookups;
    return lookups;
}

const char* SideSuffix(Team team) { return team == Team::Player ? " (P)" : " (E)"; }

}  // namespace

// Builds both sides in a fixed order: army and tech data, a cleared grid, units, hp totals, then
// advisors. The techs must be ready first because CreateChar and CreateAdvisor read them while
// they work out hp, speed and damage. Without a data manager nothing is read and the round limit
// is 0.
void Battle::LoadBattle() {
    if (_battleDataMan) {
        auto playerArmy = _battleDataMan->GetArmyData(Team::Player);
        auto enemyArmy = _battleDataMan->GetArmyData(Team::Enemy);
        if (playerArmy) {
            _playerHeroes.insert(_playerHeroes.end(), playerArmy->charDatas.begin(), playerArmy->charDatas.end());
            _playerAdvisor = playerArmy->advisorData;
        }
        CreateTechDatas_Battle(_battleDataMan->GetTechData(Team::Player), _playerTechs);
        if (enemyArmy) {
            _enemyHeroes.insert(_enemyHeroes.end(), enemyArmy->charDatas.begin(), enemyArmy->charDatas.end());
            _enemyAdvisor = enemyArmy->advisorData;
        }
        CreateTechDatas_Battle(_battleDataMan->GetTechData(Team::Enemy), _enemyTechs);
    }
    // Both ids are drawn even when a side has no advisor, so the numbers handed out do not depend
    // on who brought one.
    int playerAdvisorId = BattleUID::GenerateAdvisorId();
    int enemyAdvisorId = BattleUID::GenerateAdvisorId();
    _phase = ::BattlePhase::None;
    _limitRound = _battleDataMan ? _battleDataMan->LimitRound() : 0;
    // Must come before the units are made, since CreateChar takes its rows and nodes from this
    // grid.
    NodeManager().Clear();
    CreateTeamHero(Team::Player, _playerHeroes);
    CreateTeamHero(Team::Enemy, _enemyHeroes);
    // CreateChar has already added to the current hp; setting it to the total here makes both
    // sides start exactly full.
    _currentEnemyHp = _totalEnemyHp;
    _currentPlayerHp = _totalPlayerHp;
    if (_playerAdvisor && !_playerAdvisor->_charId.empty())
        CreateAdvisor(Team::Player, _playerAdvisor->_charId, _playerAdvisor->_level, _playerAdvisor->_trainLevel,
                      playerAdvisorId);
    if (_enemyAdvisor && !_enemyAdvisor->_charId.empty())
        CreateAdvisor(Team::Enemy, _enemyAdvisor->_charId, _enemyAdvisor->_level, _enemyAdvisor->_trainLevel,
                      enemyAdvisorId);
    _onBattleLoaded.Invoke();
}

// Appends to the target without clearing it and skips techs the research manager cannot create.
// With no research manager the list stays as it was and the units get no bonus from it.
void Battle::CreateTechDatas_Battle(const std::vector<TechData>& techs, std::vector<TechData_Battle>& target) {
    if (!_researchMan) return;
    for (const TechData& tech : techs) {
        auto model = _researchMan->Create(tech.Id(), tech.Level());
        if (!model) continue;
        target.emplace_back(model->Id(), model->Value());
    }
}

// Works in stages: make the units, lay out their groups, tell the listeners, then move the units
// to their places. The lists hold just what this call made, so units already standing are not in
// them.
void Battle::CreateTeamHero(Team team, const std::vector<std::shared_ptr<CharData_Battle>>& entries) {
    std::vector<int> uids;
    std::vector<int> groupIds;
    for (const auto& entry : entries) {
        if (!entry) continue;
        // Remembers where this entry's units begin. If 5 units exist and the general's entry adds
        // 1, his unit is uids[5]; if it adds none, the size stays 5 and no event is sent.
        size_t before = uids.size();
        CreateChar(team, *entry, uids, groupIds);
        // The general's own unit: the first made for this entry, wherever
        // the entry stands in the list.
        if (entry->_charType == CharType::General && uids.size() > before)
            if (Character* general = GetChar(uids[before])) _onGeneralLoaded.Invoke(general);
    }
    auto& grid = NodeManager();
    grid.CalcGroupOffset(team);
    // The ids were collected in the order of the army list; sorting makes the layout and the
    // events follow the group number instead.
    std::sort(groupIds.begin(), groupIds.end());
    // Handed to the layout steps so that a node's scene positions are worked out again from its
    // row and column.
    auto callback = [this](float offset, Formation::Node* node) { OnNodeCoordUpdated(offset, node); };
    for (int gid : groupIds) {
        grid.SorFormation_BigInCenter(team, gid, callback);
        grid.AlignFormationLine_Center(team, gid, callback);
        grid.UpdateNodeForCells(team, gid);
        grid.NotifyCellsUpdated(team, gid);
    }
    // A second loop, so listeners hear of the first group when the other groups are laid out too.
    for (int gid : groupIds) {
        Formation::Group* group = grid.GetGroup(team, gid);
        _onGroupCreated.Invoke(team, int(groupIds.size()), gid, group ? group->Count() : 0);
    }
    // Has to wait until the layout is done, because a unit is placed at its node's fourth
    // position.
    for (int uid : uids) UpdateCharPosition(uid);

    // One tower a side, however often units are added. The flag is set before the template is
    // looked at, so a missing template is not tried again. The two towers mirror each other across
    // x = 0.
    bool& made = team == Team::Player ? _playerTowerMade : _enemyTowerMade;
    if (!made) {
        made = true;
        if (engine::Template* t = tower.Get()) {
            engine::Object* o = engine::Instantiate(t, GetObject());
            o->GetTransform()->SetPosition({team == Team::Player ? -4.04f : 4.04f, 1, 0});
            SetUpTower(o, team);
        }
    }
}

// Makes up to _quantity units for one entry and appends the ids of those really placed to uids. A
// missing model, asset or object template ends the call before any total or casualty entry is
// touched.
void Battle::CreateChar(Team team, const CharData_Battle& entry, std::vector<int>& uids, std::vector<int>& groupIds) {
    auto& techs = team == Team::Player ? _playerTechs : _enemyTechs;
    const TechData_Battle* hpTech = GameUtils::Get_Tech(techs, TechType::Health, entry._charType, entry._charClass);
    const TechData_Battle* speedTech = GameUtils::Get_Tech(techs, TechType::Speed, entry._charType, entry._charClass);
    if (entry._quantity <= 0) return;

    auto hero = std::dynamic_pointer_cast<HeroModel>(Lookups().GetHeroModel(entry._charId, entry._level));
    if (!hero) return;
    CharType type = hero->_type;
    CharClass cls = hero->_class;
    // The group follows from the class alone, so two entries of the same class share one group.
    int groupId = BattleUtils::GetGroupId(cls);

    std::vector<int> generated;
    for (int i = 0; i < entry._quantity; ++i) generated.push_back(BattleUID::GenerateCharId(team));

    CharacterAsset* asset = CharacterAsset::LoadCharacter(entry._charId);
    if (!asset) return;
    int formUnit = hero->_formUnit;
    int charSize = hero->_charSize;
    const std::string name = hero->_name;
    // A damaged save's level grows these past any int; they stop at its end.
    int hp = SaturatingTrunc(hero->_hp);
    int shield = SaturatingTrunc(hero->_shield);

    engine::Template* templ = CharacterAsset::LoadObject("Obj." + entry._charId);
    if (!templ) return;

    auto& casualties = team == Team::Enemy ? _defendCasualtyById : _attackCasualtyById;
    auto& order = team == Team::Enemy ? _defendCasualtyOrder : _attackCasualtyOrder;
    // Entries with the same character id share one casualty model, whose quantity starts at 0 and
    // counts the dead. The separate order list keeps the sequence of first appearance, which the
    // lookup by id does not promise.
    if (!casualties.count(entry._charId)) {
        auto model = std::make_shared<CasualtyModel>();
        model->_charId = entry._charId;
        model->_formUnit = formUnit;
        model->_charSize = charSize;
        model->_quantity = 0;
        casualties.emplace(entry._charId, model);
        order.push_back(entry._charId);
    }

    (team == Team::Player ? _totalPlayerSize : _totalEnemySize) += int(generated.size()) * charSize;
    // The tech value is a factor on the whole hp and the fraction is dropped: 1.25 on 150 gives
    // 187.5, so 187. The shield is not changed by it.
    if (hpTech) hp = int(std::trunc(hpTech->Value() * float(hp)));

    auto& grid = NodeManager();
    for (int uid : generated) {
        // Asked before any object is made, so a group without a free row costs nothing but the
        // unused id.
        int row = grid.GetRowAvailable(team, groupId, formUnit);
        if (row == -1) continue;

        engine::Object* obj = CreateCharObj(*templ);
        auto* unit = obj->GetComponent<Character>();
        // A template without a Character is dropped before a node is obtained, so no empty node is
        // left in the grid.
        if (!unit) {
            engine::Object::Destroy(obj);
            continue;
        }
        Skill* skill = unit->GetSkill();
        Health* health = unit->GetHealth();
        Movement* movement = unit->GetMovement();
        CharacterAI* ai = unit->GetCharacterAI();
        GroupAI* groupAI = ai ? ai->CreateGroupAI(this, entry._charId, team) : nullptr;

        std::shared_ptr<Formation::Node> node = grid.Obtain(team, groupId);
        int power = hero->PowerValue();
        unit->SetNode(node);
        if (skill) skill->SetCharUid(uid);

        engine::Template* graphicTemplate = asset->GenerateGraphic(team);
        engine::Object* graphic = graphicTemplate ? engine::Instantiate(graphicTemplate) : nullptr;
        engine::Template* barTemplate = (team == Team::Enemy ? _hpProgressBarEnemy : _hpProgressBarPlayer).Get();
        engine::Object* bar = barTemplate ? engine::Instantiate(barTemplate) : nullptr;

        obj->SetName(name + " " + std::to_string(uid) + SideSuffix(team));
        obj->SetLayer(ObjectLayers::ForSide(team == Team::Enemy));

        node->SetRow(row);
        node->SetCol(0);
        node->SetSpace(formUnit);
        node->SetCharId(uid);
        // The node must carry its row and space by now, as the line is formed from them.
        grid.FormatGroupLine(team, groupId);

        if (graphic) unit->SetGraphic(graphic);
        if (bar) unit->SetHPProgressBar(bar);
        unit->SetCharId(uid);
        unit->SetGroupId(groupId);

        unit->SetAttackBeginListener([this](int id) { NotifyFirstAttackOnTurn(id); });
        unit->SetReadyReformListener([this](int id) { OnCharacter_ReadyReform(id); });
        unit->SetDeadListener(this, [this](int id) { OnCharacter_Dead(id); });
        ListenToProjectiles(unit);
        if (health) {
            health->SetShieldChangedListener(
                this, [this](int id, Team t, int o, int n) { OnCharacter_ShieldChanged(id, t, o, n); });
            health->SetHpChangedListener(this,
                                         [this](int id, Team t, int o, int n) { OnCharacter_HpChanged(id, t, o, n); });
        }

        unit->SetCharClass(cls);
        unit->SetCharType(type);
        unit->SetCharId(entry._charId);
        unit->SetTeam(team);
        unit->SetDirection(team == Team::Player ? FaceDirection::Right : FaceDirection::Left);
        unit->SetLevel(entry._level);
        unit->SetPowerValue(power);

        if (health) {
            health->SetCharId(uid);
            health->SetTeam(team);
            health->SetMaxShield(std::max(0, shield));
            health->SetShield(std::max(0, shield));
            // A unit starts at its full hit points, which are at least 1:
            // a character whose value is 0 must not be born unkillable.
            health->SetMaxHp(std::max(1, hp));
            health->SetHp(health->MaxHp());
        }

        // This record describes the unit for the rest of the battle; OnCharacter_Dead takes out
        // the unit but leaves the record.
        auto record = std::make_shared<CharBattleModel>();
        record->_team = team;
        record->_charId = entry._charId;
        record->_charUid = uid;
        record->_charType = type;
        record->_charClass = cls;
        record->_charTag = GameUtils::Parse_CharTag(type, cls);
        record->_level = entry._level;

        if (skill) {
            // The skill values are filled first and the tech factor is applied to them afterwards;
            // the other way round the fill would overwrite the bonus. Damage 30 with a factor of
            // 1.25 becomes 37. A range without a damage tech type keeps its plain value.
            GameUtils::Fill_SkillModels_Asset(entry._level, entry._trainLevel, skill->SkillModels());
            for (SkillModel& model : skill->SkillModels()) {
                TechType damageType = GameUtils::Get_TechType(type, model._skillRange);
                if (damageType == TechType::None) continue;
                if (const TechData_Battle* t = GameUtils::Get_Tech(techs, damageType, type, cls))
                    model._damage = int(std::trunc(t->Value() * float(model._damage)));
            }
        }
        if (speedTech && movement) movement->SetSpeed(speedTech->Value() * movement->Speed());

        // Keyed by node id, not by unit id; OnCharacter_Dead erases the entry with the same key.
        _charByNodeId[node->Id()] = engine::Ref<engine::Object>(obj);
        _battleObjs.AddChar(unit);
        _battleObjs.AddCharBattle(record);
        // Sent before the totals below are raised, so a listener that reads the side's hp or power
        // here does not yet see this unit in them.
        _onCharSpawned.Invoke(team, uid);

        // A unit summoned mid-battle brings its hit points to the side's
        // current hp as well as to its total: its losses are taken off the
        // current hp later, which must not fall below 0 while units stand.
        // (At load the current hp is set to the total afterwards anyway.)
        int startHp = health ? health->Hp() : 0;
        if (team == Team::Player) {
            _totalPlayerHp += startHp;
            _currentPlayerHp += startHp;
            _currentPlayerPower += power;
        } else {
            _totalEnemyHp += startHp;
            _currentEnemyHp += startHp;
            _currentEnemyPower += power;
        }
        if (shield > 0) StartRoutine(ShowCharacterShield(engine::Ref<Character>(unit)));

        uids.push_back(uid);
        // Keeps a group once in the list however many units join it, so it is laid out and
        // announced once.
        if (std::find(groupIds.begin(), groupIds.end(), groupId) == groupIds.end()) groupIds.push_back(groupId);
        if (groupAI) {
            engine::Ref<GroupAI> ref(groupAI);
            // Units can share a group AI, so it is added only if the list does not hold it yet.
            if (std::find(_groupAIs.begin(), _groupAIs.end(), ref) == _groupAIs.end()) _groupAIs.push_back(ref);
        }
    }
}

engine::Routine Battle::ShowCharacterShield(engine::Ref<Character> unit) {
    // The unit may be destroyed during the wait, which is why a reference is passed and asked
    // again afterwards instead of keeping a pointer.
    co_await engine::WaitSeconds(0.1);
    // Showing the whole shield is the animator's "Shield" at 1.
    if (Character* c = unit.Get()) c->BreakShield(false);
}

engine::Object* Battle::CreateCharObj(const engine::Template& templ) {
    engine::Object* parent = _charObjs.Get() ? _charObjs.Get()->GetObject() : nullptr;
    engine::Object* obj = engine::Instantiate(&templ, parent);
    obj->SetActive(true);
    return obj;
}

void Battle::UpdateCharPosition(int uid) {
    Character* c = GetChar(uid);
    if (!c || !c->Node()) return;
    c->GetTransform()->SetPosition(c->Node()->Position4());
}

// Turns a node's row and column into four positions, each built on the earlier values: grid units,
// scaled units, the place in the scene, and that place bent along the curve. Rows run away from
// the pivot, to the left for the player (a = -1) and to the right for the enemy (a = 1).
void Battle::OnNodeCoordUpdated(float offsetRow, Formation::Node* node) {
    if (!node) return;
    bool player = node->GetTeam() == Team::Player;
    float a = player ? -1.f : 1.f;
    engine::Transform* pivotT = (player ? _pivotBlue : _pivotRed).Get();
    glm::vec3 p = pivotT ? pivotT->Position() : glm::vec3(0);
    float r = float(node->Row());
    float c = float(node->Col());
    float s = float(node->Space());
    float C = float(BattleConfigs::MAX_COLS_SIZE);
    // The middle of the columns a unit covers: column 3 with space 2 gives 3.5, halfway between
    // columns 3 and 4. With space 1 it is the column itself.
    float u = c + (s - 1) * 0.5f;
    node->SetPosition1({u, r, -1});
    node->SetPosition2({a * _unitX * r, u * _unitY, -1});
    // The offset is counted in rows. With the pivot at x = 0, a row width of 1, row 2 and offset
    // 0.5, an enemy stands at x = 2.5 and a player's unit at -2.5.
    glm::vec3 p3{p.x + a * _unitX * r + a * _unitX * offsetRow, p.y + u * _unitY, p.z - 1};
    node->SetPosition3(p3);
    // An empty curve has no first or last key to read, so its time span is taken as 0.
    float t0 = _curve.keys.empty() ? 0 : _curve.keys.front().time;
    float t1 = _curve.keys.empty() ? 0 : _curve.keys.back().time;
    // The column's share of the full width picks the point on the curve: with keys from 0 to 2, a
    // column at half the width reads it at 1.
    float m = _curve.Evaluate((c / C) * (t1 - t0));
    // The curve shifts the unit against the direction of its rows. The z value is the column's
    // share, so units in different columns get different depths.
    node->SetPosition4({p3.x - a * m, p3.y, c / C});
    node->NotifyUpdate();
}

// Returns null when the template or its Advisor component is missing. An advisor gets a battle
// record but no grid node, and adds nothing to the side's hp, power or size.
Advisor* Battle::CreateAdvisor(Team team, const std::string& charId, int level, int trainLevel, int uid) {
    engine::Template* templ = CharacterAsset::LoadObject("Obj." + charId);
    if (!templ) return nullptr;
    engine::Object* obj = engine::Instantiate(templ);
    auto* advisor = obj->GetComponent<Advisor>();
    if (!advisor) {
        engine::Object::Destroy(obj);
        return nullptr;
    }
    // The plain name is kept so that the suffix stays last when the id is added: "Sage" is first
    // "Sage (P)" and ends as "Sage 7 (P)".
    const std::string templName = obj->Name();
    obj->SetName(templName + SideSuffix(team));
    advisor->SetTeam(team);
    advisor->SetId(uid);
    advisor->SetCharId(charId);

    auto record = std::make_shared<CharBattleModel>();
    record->_charId = charId;
    record->_team = team;
    record->_charUid = uid;
    record->_charType = CharType::Advisor;
    record->_charClass = CharClass::None;
    record->_charTag = CharTag::Adv;
    record->_level = level;
    record->_trainLevel = trainLevel;
    _battleObjs.AddCharBattle(record);

    if (Skill* skill = advisor->GetSkill()) {
        GameUtils::Fill_SkillModels_Asset(level, trainLevel, skill->SkillModels());
        const auto& techs = team == Team::Player ? _playerTechs : _enemyTechs;
        if (const TechData_Battle* t = GameUtils::Get_Tech(techs, TechType::Attack, CharType::Advisor, CharClass::None))
            for (SkillModel& model : skill->SkillModels())
                model._damage = int(std::trunc(t->Value() * float(model._damage)));
    }
    // Comes before the placing below, because it moves the advisor under the battle object, and
    // before the loaded event, so the slot and listeners are set when that is sent.
    SetAdvisor(advisor, team);
    obj->SetName(templName + " " + std::to_string(uid) + SideSuffix(team));
    if (engine::Transform* anchor = (team == Team::Player ? _advisorPlayerPos : _advisorEnemyPos).Get())
        obj->GetTransform()->SetPosition(anchor->Position());
    _onAdvisorLoaded.Invoke(advisor);
    return advisor;
}

void Battle::SetAdvisor(Advisor* advisor, Team team) {
    if (!advisor) return;
    advisor->GetObject()->SetParent(GetObject());
    auto& slot = team == Team::Player ? _advisorPlayer : _advisorEnemy;
    // The first advisor of a side keeps the slot; a later one is put under the battle object but
    // gets no listeners.
    if (slot.Get()) return;
    slot = advisor;
    advisor->SetAdvisorSkillUsedListener([this](Team t) { OnAdvisor_SkillUsed(t); });
    ListenToProjectiles(advisor);
}

void Battle::OnCharacter_HpChanged(int /*uid*/, Team team, int oldHp, int newHp) {
    int& current = team == Team::Player ? _currentPlayerHp : _currentEnemyHp;
    // Adds the difference, so the same line serves damage and healing: 100 to 70 adds -30, and 70
    // to 80 adds 10.
    current += newHp - oldHp;
    _onBattleHealthChanged.Invoke(team, current);
}

void Battle::OnCharacter_ShieldChanged(int uid, Team /*team*/, int /*oldShield*/, int newShield) {
    // A shield that is merely reduced needs nothing here; the break is handled once a report says
    // 0 or less.
    if (newShield <= 0) OnCharacter_ShieldBroken(uid);
}

// Settles a death in order: read the killer and report the statistics while the unit is still
// registered, count the loss, free its place in the grid, then credit the killer and tell the
// listeners.
void Battle::OnCharacter_Dead(int uid) {
    Character* unit = GetChar(uid);
    if (!unit) return;
    Team team = unit->GetTeam();
    const std::string charId = unit->CharId();
    Health* health = unit->GetHealth();
    int killer = 0;
    // The owner of the last recorded hp change counts as the killer; 0 means nobody is credited.
    if (health && !health->HpChangeModels().empty()) killer = health->HpChangeModels().back()._ownerId;

    NotifyStatisticsDeath(unit);

    auto& casualties = team == Team::Enemy ? _defendCasualtyById : _attackCasualtyById;
    if (auto it = casualties.find(charId); it != casualties.end()) it->second->_quantity += 1;
    (team == Team::Player ? _currentPlayerPower : _currentEnemyPower) -= unit->PowerValue();

    // Just the player's force is reported. The value is the part still standing, so a casualty
    // rate of 0.25 is sent as 0.75.
    if (team == Team::Player) {
        CasualtyList models;
        for (const auto& id : _attackCasualtyOrder) models.push_back(_attackCasualtyById.at(id));
        float rate = BattleResultData::GetCasualtyRate(models, _totalPlayerSize);
        _onBattleForceChanged.Invoke(Team::Player, 1 - rate);
    }

    // Holds shared ownership of the node, because its group id is still read after DeleteNode has
    // taken it out of the grid.
    std::shared_ptr<Formation::Node> node = unit->NodePtr();
    _battleObjs.RemoveChar(unit);
    if (node) {
        node->SetCharId(0);
        _charByNodeId.erase(node->Id());
        NodeManager().DeleteNode(team, node->GroupId(), node->Id());
        // Runs after the node is deleted, so the line is formed from the nodes that are left.
        NodeManager().FormatGroupLine(team, node->GroupId());
    }
    if (killer != 0)
        if (Character* k = GetChar(killer))
            if (CharacterAI* ai = k->GetCharacterAI()) ai->AI_LastHit(uid);
    _onCharDestroyed.Invoke(team, uid);
}
