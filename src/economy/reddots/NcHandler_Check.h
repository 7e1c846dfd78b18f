#pragma once
// NcHandler_Check: a condition that carries the phrase to show the player
// while it does not hold ("the shop opens at level 3"). The base never
// holds; the family's members each test one thing:
// - NcHandler_CheckLevel: the player's level reaches its requirement (the
//   city binds its shop and academy to it);
// - NcHandler_CheckPreference: a stored number is set (or, with falseCheck,
//   is not);
// - NcHandler_CheckServerReward: a reward package is claimed (or is not);
//   these two share NcHandler_CheckKeyed;
// - NcHandler_Check_Enter_Scene: the player is in a given scene;
// - NcHandler_CheckCaravanTutorial and NcHandlerCheckCompleteCampaign0
//   never hold: their answers come from the back end.

#include <string>

#include "data/catalogue/SceneType.h"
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
    bool Test() { return OnProcess(); }

protected:
    /// The default player's profile exists and its level is high enough.
    bool OnProcess() override;

private:
    int _levelRequired = 0;
};

class NcHandler_CheckCaravanTutorial : public NcHandler_Check {
public:
    static void Describe(engine::Fields<NcHandler_CheckCaravanTutorial>& f);
};

class NcHandlerCheckCompleteCampaign0 : public NcHandler_Check {
public:
    static void Describe(engine::Fields<NcHandlerCheckCompleteCampaign0>& f);
};

/// A yes-or-no fact stored under a key: the check holds while the fact is
/// true, or with falseCheck while it is false. Without a key it never holds.
class NcHandler_CheckKeyed : public NcHandler_Check {
public:
    static void Describe(engine::Fields<NcHandler_CheckKeyed>& f);

    void Set(std::string key, bool falseCheck) {
        _key = std::move(key);
        _falseCheck = falseCheck;
    }
    bool Test() { return OnProcess(); }

protected:
    bool OnProcess() override;
    /// Whether the fact under `key` (never empty) is true.
    virtual bool IsTrue(const std::string& key) const = 0;

private:
    std::string _key;
    bool _falseCheck = false;
};

class NcHandler_CheckPreference : public NcHandler_CheckKeyed {
public:
    static void Describe(engine::Fields<NcHandler_CheckPreference>& f);

protected:
    /// The stored number under the key is not 0.
    bool IsTrue(const std::string& key) const override;
};

class NcHandler_CheckServerReward : public NcHandler_CheckKeyed {
public:
    static void Describe(engine::Fields<NcHandler_CheckServerReward>& f);

protected:
    /// The reward record under the key exists and is claimed.
    bool IsTrue(const std::string& key) const override;
};

class NcHandler_Check_Enter_Scene : public NcHandler_Check {
public:
    static void Describe(engine::Fields<NcHandler_Check_Enter_Scene>& f);

    void SetTargetScene(SceneType scene) { _targetScene = scene; }
    bool Test() { return OnProcess(); }

protected:
    /// The scene the player is in is the target.
    bool OnProcess() override;

private:
    SceneType _targetScene = SceneType::City;
};
