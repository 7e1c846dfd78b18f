#pragma once
// InboxUI: the battle-log inbox, two lists of logged battles, the attacks
// the player made and the defences of the player's town. Each list takes
// its logs from whoever has them; a tap on an entry opens its details over
// the game canvas. Nothing in the game fills it yet: the logs would come
// from the back end.

#include <memory>
#include <vector>

#include "data/models/RecordModels.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class BattleLogPopupUI;

class InboxUI : public engine::Component {
public:
    static void Describe(engine::Fields<InboxUI>& f);

    using Models = std::vector<std::shared_ptr<BattleLogModel>>;

    /// Replaces the kept list and adds one entry per log; entries made
    /// before stay in the list.
    void SetAttackLog(const Models& models);
    void SetDefendLog(const Models& models);
    /// Opens the details of that log; returns them.
    BattleLogPopupUI* OnItemClick(std::shared_ptr<BattleLogModel> model);
    void OnCloseClick();

    const Models& AttackModels() const { return _attackModels; }
    const Models& DefendModels() const { return _defendModels; }

    engine::Ref<engine::Template> _itemTemplate;
    engine::Ref<engine::Transform> _defendContent;
    engine::Ref<engine::Transform> _attackContent;
    engine::Ref<engine::Transform> _showPopupPosition;
    engine::Ref<engine::Template> _battleLogPopupRef;

private:
    void AddEntries(const Models& models, engine::Transform* content);

    Models _attackModels;
    Models _defendModels;
};
