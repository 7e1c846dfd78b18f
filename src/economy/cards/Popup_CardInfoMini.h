#pragma once
// Popup_CardInfoMini: the small card tip opened from an army card: the
// card's name and one line per attribute at the shown level, with the
// technology bonus of the side that owns the card.

#include <string>

#include <glm/vec3.hpp>

#include "data/army/CharEnums.h"
#include "engine/content/Template.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "foundation/ui/TipTargets.h"
#include "scenes/widgets/TipInfo.h"

class Popup_CardInfoMini : public TipInfo, public Qirv::UI::ICardTip {
public:
    static void Describe(engine::Fields<Popup_CardInfoMini>& f);

    void Show(glm::vec3 position, const std::string& cardId, Team team, int displaylevel);
    /// The canvas's way in.
    void Show(glm::vec3 position, const std::string& cardId, int team, int displaylevel) override;
    using TipInfo::Show;

    engine::Ref<engine::Template> _statitemref;
    engine::Ref<engine::Transform> _statItemGrid;
    engine::Ref<engine::Transform> _infogroup;
    engine::Ref<Qirv::Localization::LocalTextRichUI> _txtname;

private:
    void PlaceInside(glm::vec3 position);
};
