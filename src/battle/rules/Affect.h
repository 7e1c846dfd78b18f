#pragma once
// Affect: a status effect on a unit (a taunt, or a shield that swallows the
// next hit whole), on its own visual object. A projectile's impact makes it
// from a template, names its caster and places it on the unit it hit; from
// then on the visual follows that unit. It lasts its number of finished
// turns, or until its caster dies, a newer one of its kind replaces it, or
// (a shield) it absorbs a hit. It announces its end before its object goes,
// so that the unit takes its record off its list.

#include <memory>

#include <glm/vec3.hpp>

#include "battle/BattleEnums.h"
#include "battle/rules/AffectData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Character;

class Affect : public engine::Component {
public:
    static void Describe(engine::Fields<Affect>& f);

    AffectData& GetAffectData() { return *_affectData; }
    const AffectData& GetAffectData() const { return *_affectData; }
    /// Shared with the unit's affect list.
    const std::shared_ptr<AffectData>& AffectDataPtr() const { return _affectData; }

    void SetDestroyingListener(std::function<void(AffectData*)> listener);
    /// As above, dropped when owner is destroyed.
    void SetDestroyingListener(const engine::Handle* owner, std::function<void(AffectData*)> listener);
    void SetOwnerId(int ownerId);
    /// Records the carrier and puts the visual on its anchor point, facing
    /// its way, as its child.
    void SetTarget(Character* target);
    /// Counts a finished turn once, however often it is reported; ends the
    /// effect when its turns are used up.
    void NotifyFinishTurn(int turn);
    /// Announces the end, then removes the visual object. Once only.
    void DestroySelf();
    /// The caster died.
    void OnOwnerDead(int charId);

    int Turn() const { return _turn; }
    void SetTurn(int turns) { _turn = turns; }
    PositionAnchor Anchor() const { return _anchor; }
    Character* Target() const;
    int TickTurn() const { return _tickTurn; }

    /// Places the visual at (point.x, point.y, 0), turned half round the up
    /// axis when facing right, under `carrier` keeping its world placement.
    void PlaceOn(engine::Object* carrier, glm::vec3 point, FaceDirection facing);

protected:
    void Awake() override;

private:
    engine::Event<AffectData*> _onDestroying;
    int _turn = 1;
    PositionAnchor _anchor = PositionAnchor::Top;
    std::shared_ptr<AffectData> _affectData = std::make_shared<AffectData>();
    engine::Ref<Character> _target;
    int _tickTurn = 0;
    int _lastTurn = -1;
    bool _ending = false;
};
