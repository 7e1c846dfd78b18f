#pragma once
// BattleLogPopupUI: the details of one logged battle: the opponent's name,
// glory points and level, what was looted, the casualties in percent and a
// character icon for each entry of the army. Close, claim and replay each
// only take the window away.

#include <memory>

#include "data/army/CharData_Battle.h"
#include "data/models/RecordModels.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"

class CharIconUI;

class BattleLogPopupUI : public engine::Component {
public:
    static void Describe(engine::Fields<BattleLogPopupUI>& f);

    void SetLogModel(std::shared_ptr<BattleLogModel> model);
    /// One icon under the icon list, filled from the entry.
    CharIconUI* AddChar(const CharData_Battle& entry);
    void OnCloseClick();
    void OnClaimClick();
    void OnReplayClick();
    const std::shared_ptr<BattleLogModel>& Model() const { return _model; }

    /// Fills a character icon: the id kept, the level and the quantity as
    /// numbers, the quantity shown for troops only.
    static void SetCharData(CharIconUI& icon, const CharData_Battle& entry);
    /// "12.34" for 0.1234.
    static std::string CasualtiesText(float casualties);

    engine::Ref<engine::Text> _txtPlayerName;
    engine::Ref<engine::Text> _txtPlayerGloryPoint;
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<engine::Text> _txtGold;
    engine::Ref<engine::Text> _txtFood;
    engine::Ref<engine::Text> _txtSteel;
    engine::Ref<engine::Text> _txtGloryPoint;
    engine::Ref<engine::Text> _txtCasualties;
    engine::Ref<engine::Template> _charIconUIRef;
    engine::Ref<engine::Transform> _charIconContent;

private:
    std::shared_ptr<BattleLogModel> _model;
};
