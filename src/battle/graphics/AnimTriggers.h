#pragma once
// AnimTriggers: the parameter names of a unit's animator, one per trigger
// value, and their ids (the engine's hash of each name), worked out
// together the first time any id is asked for. Also turns a trigger value
// into its name or id and a name back into its value; anything unknown
// reads as Idle, so a skill with no attack animation plays nothing odd.

#include <string>
#include <string_view>

#include "data/assets/AssetEnums.h"

class AnimTriggers {
public:
    AnimTriggers() = delete;

    static constexpr const char* Idle = "Idle";
    static constexpr const char* Run = "Run";
    static constexpr const char* Die = "Die";
    static constexpr const char* Attack1 = "Attack1";
    static constexpr const char* Attack2 = "Attack2";
    static constexpr const char* Attack3 = "Attack3";
    static constexpr const char* Attack4 = "Attack4";
    static constexpr const char* Shield = "Shield";
    static constexpr const char* Cheer = "Cheer";
    static constexpr const char* BlendCheer = "BlendCheer";
    static constexpr const char* BlendTransform = "BlendTransform";

    static int IdIdle();
    static int IdRun();
    static int IdDie();
    static int IdAttack1();
    static int IdAttack2();
    static int IdAttack3();
    static int IdAttack4();
    static int IdShield();
    static int IdCheer();
    static int IdBlendCheer();
    static int IdBlendTransform();

    /// The id of the value's own name; None and anything outside Idle..BlendTransform give Idle's.
    static int ToId(AnimTrigger trigger);
    /// The value whose name is exactly `name` (case matters); any other text gives Idle.
    static AnimTrigger ToEnum(std::string_view name);
    /// The value's name; None and anything out of range give "Idle".
    static std::string ToString(AnimTrigger trigger);

    /// Whether the ids have been worked out yet.
    static bool IsIdGenerated() { return _isIdGenerated; }

private:
    static void GenerateIds();

    static inline bool _isIdGenerated = false;
    static inline int Id_Idle = 0;
    static inline int Id_Run = 0;
    static inline int Id_Die = 0;
    static inline int Id_Attack1 = 0;
    static inline int Id_Attack2 = 0;
    static inline int Id_Attack3 = 0;
    static inline int Id_Attack4 = 0;
    static inline int Id_Shield = 0;
    static inline int Id_Cheer = 0;
    static inline int Id_BlendCheer = 0;
    static inline int Id_BlendTransform = 0;
};
