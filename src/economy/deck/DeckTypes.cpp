/*
 * Hands the deck's three pop-ups, the upgrade card component and the preview stand to the engine's
 * type registry in one call.
 */
#include "economy/deck/DeckTypes.h"

#include "economy/deck/DeckPreview.h"
#include "economy/deck/Popup_ManageCard.h"
#include "economy/deck/Popup_UpgradeCard.h"
#include "engine/core/Fields.h"

void RegisterDeckTypes() {
    using engine::Register;
    Register<Popup_UpgradeCard>();
    Register<Popup_UpgradingCard>();
    Register<UpgradeTroopCard>();
    Register<Popup_ManageCard>();
    Register<DeckPreview>();
}
