#pragma once
// NcHandler_Check: a condition that carries the phrase to show the player
// while it does not hold ("the shop opens at level 3"). The base never
// holds; NcHandler_CheckLevel holds once the player's level reaches its
// requirement. The city binds its shop and academy to such conditions.

#include <string>

#include "foundation/notification/NcHandler.h"

class NcHandler_Check : public Qirv::Notification::NcHandler {
public:
    static void Describe(engine::Fields<NcHandler_Check>& f);

    const std::string& Message() const { return _message; }

protected:
    bool OnProcess() override { return false; }

    std::string _message;
};

class NcHandler_CheckLevel : public NcHandler_Check {
public:
    static void Describe(engine::Fields<NcHandler_CheckLevel>& f);

    int LevelRequired() const { return _levelRequired; }

protected:
    /// The default player's profile exists and its level is high enough.
    bool OnProcess() override;

private:
    int _levelRequired = 0;
};
