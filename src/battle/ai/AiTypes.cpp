/*
 * Hands the battle AI classes to the engine's type registry, with one Register call per class. The
 * includes above the function bring in the class definitions that these template calls name.
 */
#include "battle/BattleTypes.h"

#include "battle/ai/AIManager.h"
#include "battle/ai/BigMonsterAIs.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/ChevalierAI.h"
#include "battle/ai/FootKnightAI.h"
#include "battle/ai/HeroAIs.h"
#include "battle/ai/InfantryAI.h"
#include "battle/ai/MinibombAI.h"
#include "battle/ai/SkirmisherAI.h"
#include "battle/ai/SwordsmanAI.h"
#include "battle/ai/TestFindAI.h"
#include "engine/core/Fields.h"

// A further AI component needs both its header above and its own Register line here. GroupAI is
// not in the list: CharacterAI::OnAI_CreateGroup constructs it directly instead of going through
// the registry.
void RegisterAITypes() {
    engine::Register<AIManager>();
    engine::Register<CharacterAI>();
    engine::Register<InfantryAI>();
    engine::Register<SwordsmanAI>();
    engine::Register<FootKnightAI>();
    engine::Register<MiniStoneAI>();
    engine::Register<MinibombAI>();
    engine::Register<SkirmisherAI>();
    engine::Register<MatchlockAI>();
    engine::Register<ChevalierAI>();
    engine::Register<FireCavalryAI>();
    engine::Register<HorseArcherAI>();
    engine::Register<KosuriAI>();
    engine::Register<NinjaAI>();
    engine::Register<DrevikAI>();
    engine::Register<SorhanAI>();
    engine::Register<FireDragonAI>();
    engine::Register<TurtleAI>();
    engine::Register<MaelisAI>();
    engine::Register<MorishiAI>();
    engine::Register<OstrandAI>();
    engine::Register<QadrinAI>();
    engine::Register<FenwoldAI>();
    engine::Register<TestFindAI>();
}
