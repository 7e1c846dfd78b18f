#pragma once
// The card conditions behind the red dots of the card screens: some card of
// the player's has the copies its next level asks for. One condition looks
// at the troops, one at the generals; advisors have none. NcHandler_Card
// never holds on its own test: it gathers the other two as sub-conditions.

#include "data/army/CharEnums.h"
#include "foundation/notification/NcHandler.h"

class NcHandler_Card : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Card>& f);

    /// Some card of any kind can be raised a level.
    static bool CheckAllCard();

protected:
    bool OnProcess() override { return false; }

    /// Some card of the kind (any kind when `anyType`) can be raised a level.
    static bool CheckCards(CharType type, bool anyType);
};

class NcHandler_CardGeneral : public NcHandler_Card {
public:
    static void Describe(engine::Fields<NcHandler_CardGeneral>& f);
    static bool CheckAllCard_General() { return CheckCards(CharType::General, false); }

protected:
    bool OnProcess() override { return CheckAllCard_General(); }
};

class NcHandler_CardTroop : public NcHandler_Card {
public:
    static void Describe(engine::Fields<NcHandler_CardTroop>& f);
    static bool CheckAllCard_Troop() { return CheckCards(CharType::Troop, false); }

protected:
    bool OnProcess() override { return CheckAllCard_Troop(); }
};
