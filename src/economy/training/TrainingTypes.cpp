/*
 * Hands each trainer type to the engine's Register template in one call, with the nested Balance
 * and CardRecord before the TrainingPreview that lists them.
 */
#include "economy/training/TrainingTypes.h"

#include "economy/training/Popup_TrainTroop.h"
#include "economy/training/Popup_UpgradeTrainer.h"
#include "economy/training/TrainingPreview.h"
#include "engine/core/Fields.h"

void RegisterTrainingTypes() {
    using engine::Register;
    Register<Popup_TrainTroop>();
    Register<Popup_UpgradeTrainer>();
    Register<Popup_UpgradingTrainer>();
    Register<TrainingPreview::Balance>();
    Register<TrainingPreview::CardRecord>();
    Register<TrainingPreview>();
}
