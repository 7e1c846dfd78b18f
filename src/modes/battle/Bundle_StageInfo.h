#pragma once
// The hand-over records a map screen puts into the stage-info scene's
// bundle: which kind of stage-info screen to show and, for a conquest
// stage, the troop size and the troop that may not be used.

#include <memory>
#include <string>

#include "data/army/ArmyData_Server.h"

enum class StageInfoType { Offensive = 0, Defensive = 1, Training = 2, Event = 3, Conquer = 4 };

class Bundle_StageInfo {
public:
    virtual ~Bundle_StageInfo() = default;
    StageInfoType _type = StageInfoType::Offensive;
};

class Bundle_StageInfo_Conquer : public Bundle_StageInfo {
public:
    /// Units one troop card brings.
    int _initCharSize = 0;
    /// Troop code that may not be used.
    std::string _fobiddenTroop;
};

class Bundle_StageInfo_Training : public Bundle_StageInfo {
public:
    std::shared_ptr<ArmyData_Server> _playerArmy;
    int _maxCharSize = 4;
};
