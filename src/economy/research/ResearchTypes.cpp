/*
 * Registers the research components with the engine and hooks the server's "tech upgraded" notice
 * to the research screen.
 */
#include "economy/research/ResearchTypes.h"

#include "data/server/ServerActionHooks.h"
#include "economy/research/Popup_Research.h"
#include "economy/research/Popup_UpgradeItem.h"
#include "economy/research/ResearchItemUI.h"
#include "economy/research/ResearchPreview.h"
#include "economy/research/ResearchSlotUI.h"
#include "engine/core/Fields.h"

void RegisterResearchTypes() {
    using engine::Register;
    Register<ResearchItemUI>();
    Register<ResearchSlotUI>();
    Register<Popup_Research>();
    Register<Popup_UpgradeItem>();
    Register<Popup_UpgradingTech>();
    Register<ResearchPreview>();
    // A research finished on the server: the open research screen shows it.
    ServerActionHooks::ShowTechUpgrade = [](const std::string& techId, const std::string& slotId) {
        // The screen is looked up at the moment of the call, so the hook outlives closed screens;
        // with none open, the notice shows nothing.
        if (Popup_Research* screen = Popup_Research::Instance()) screen->ShowUpgradeEffect(techId, slotId);
    };
}
