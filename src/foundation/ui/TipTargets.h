#pragma once
// What the tip pop-ups made by GameCanvas must offer. The tips themselves
// are screens of higher layers; their components implement these, and the
// canvas finds them on the object it made from the tip's template.

#include <string>

#include <glm/vec3.hpp>

class ProfileData;  // the player's profile record (game data)

namespace Qirv::UI {

/// The player-level tip.
class ILevelTip {
public:
    virtual ~ILevelTip() = default;
    virtual void Show(glm::vec3 position, const ProfileData& profile) = 0;
};

/// The small card tip.
class ICardTip {
public:
    virtual ~ICardTip() = default;
    virtual void Show(glm::vec3 position, const std::string& cardId, int team, int displaylevel) = 0;
};

/// The resource tips, large and small.
class IResourceTip {
public:
    virtual ~IResourceTip() = default;
    virtual void Show(glm::vec3 position, const std::string& phraseName) = 0;
};

}  // namespace Qirv::UI
