#pragma once
// CavalryClassAI: makes the two sides' cavalry charges meet in the middle.
// The side whose cavalry stands further back sets off first; the other side
// is released when a rider of the first reaches the mirror image, about the
// field's centre, of the opposing army's front-most unit.

#include "battle/ai/ClassAI.h"

class CavalryClassAI : public ClassAI {
public:
    using ClassAI::ClassAI;

    bool MoveFirst() const { return _moveFirst; }
    float OpGroupX() const { return _opGroupX; }

protected:
    void OnUpdate() override;
    void OnBeginTurn(int turn, bool selfTurn, int attackingGroupId) override;

private:
    void AggressiveAndMoveToOpponent();
    void MoveToOpponentSide();
    void Aggressive();

    float _opGroupX = 0;
    bool _moveFirst = false;
    CavalryClassAI* _opClassAI = nullptr;  // both live in the manager
};
