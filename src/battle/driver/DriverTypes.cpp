#include "battle/BattleTypes.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/AdvisorAI.h"
#include "battle/driver/AdvisorUI.h"
#include "battle/driver/Battle.h"
#include "battle/driver/BattleBehaviour.h"
#include "battle/driver/BattleTest.h"
#include "battle/driver/BattleTestData.h"
#include "battle/driver/LogUtils.h"

void RegisterDriverTypes() {}
