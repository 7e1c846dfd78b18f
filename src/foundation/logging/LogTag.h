/*
 * Gives callers shared spellings for the tags they pass to AddLog; the store accepts any other
 * text as a tag too.
 */
#pragma once
// The tag names the game's records are filed under.

namespace Qirv::Logging {

// Tag filters ignore case and split at "|", so names should differ by more than case and contain
// no bar.
struct LogTag {
    static constexpr const char* Login = "Login";
    static constexpr const char* Battle = "Battle";
    static constexpr const char* Scene = "Scene";
    static constexpr const char* Skill = "Skill";
    static constexpr const char* HeroState = "HeroState";
    static constexpr const char* Anim = "Anim";
    static constexpr const char* Performance = "Performance";
    static constexpr const char* Resource = "Resource";
    static constexpr const char* General = "General";
    static constexpr const char* Replay = "Replay";
    static constexpr const char* CloudScript = "CloudScript";
    static constexpr const char* Campaign = "Campaign";
    static constexpr const char* Network = "Network";
    static constexpr const char* IAP = "IAP";
    static constexpr const char* Achievement = "Achievement";
    // Filters compare whole names, so filtering by "Battle" does not bring in these records.
    static constexpr const char* BattleLog = "BattleLog";
    static constexpr const char* Ads = "Ads";
    static constexpr const char* Test = "Test";
};

}  // namespace Qirv::Logging
