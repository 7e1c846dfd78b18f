/*
 * Hands four bonus types to the engine's Register, with DailyBonusPreview::Reward listed ahead of
 * the preview that holds it.
 */
#include "economy/bonus/BonusTypes.h"

#include "economy/bonus/DailyBonus.h"
#include "economy/bonus/DailyBonusPreview.h"
#include "economy/bonus/TaxCollector.h"
#include "engine/core/Fields.h"

void RegisterBonusTypes() {
    using engine::Register;
    Register<PlayerLevel::TaxCollector>();
    Register<DailyBonusItemUI>();
    Register<DailyBonusPreview::Reward>();
    Register<DailyBonusPreview>();
}
