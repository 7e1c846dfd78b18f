/*
 * Announces the conquest and king challenge classes to the engine in one call.
 */
#include "modes/conquest/ConquerTypes.h"

#include "engine/core/Fields.h"
#include "modes/conquest/ChapterMap_Conquer.h"
#include "modes/conquest/ConquerAsset.h"
#include "modes/conquest/ConquerController.h"
#include "modes/conquest/ConquerLayer.h"
#include "modes/conquest/ConquerPreview.h"
#include "modes/conquest/KingChallenge.h"
#include "modes/conquest/Popup_ConquerReward.h"
#include "modes/conquest/StageNodeScoreDigits.h"

void RegisterConquerTypes() {
    using engine::Register;
    Register<ConquerAsset>();
    Register<ChapterMap_Conquer>();
    Register<ConquerController>();
    Register<ConquerLayer>();
    Register<Popup_ConquerReward>();
    Register<StageNodeScoreDigits>();
    Register<ConquerPreview>();
    // The king challenge's asset types and counter bars share one header. KingChallengeManager is
    // not in the list, since its own Instance() creates it in code.
    Register<KingChallengeStageAsset>();
    Register<KingChallenge_Container>();
    Register<ChallengeTokenBar>();
    Register<SweepTicketBar>();
}
