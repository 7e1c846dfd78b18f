/*
 * Registers the army screens' component types with the engine through one call, which has to run
 * before anything relies on those types being registered.
 */
#include "modes/army/ArmyTypes.h"

#include "engine/core/Fields.h"
#include "modes/army/ArmyShowcase.h"
#include "modes/army/DeckSelectionUI.h"
#include "modes/army/Popup_SetupArmy.h"
#include "modes/army/PrepareArmyUI.h"

void RegisterArmyTypes() {
    using engine::Register;
    Register<PopupSetupArmy_TroopSlot>();
    Register<Popup_SetupArmy>();
    Register<DeckSumaryUI>();
    Register<DeckSelectionUI>();
    Register<PrepareArmyUI>();
    Register<ArmyShowcase>();
    Register<ArmyShowcaseFeed>();
}
