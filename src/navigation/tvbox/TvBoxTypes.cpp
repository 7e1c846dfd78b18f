#include "navigation/tvbox/TvBoxTypes.h"

#include "engine/core/Fields.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "navigation/tvbox/TvBox_StagePreviewCard.h"

void RegisterTvBoxTypes() {
    using engine::Register;
    Register<TvBox_NavigationStage>();
    Register<TvBox_StagePreviewCard>();
}
