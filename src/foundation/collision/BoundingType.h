#pragma once

namespace Qirv::Collision {

/// The kind of a collider. Colliders of the same kind never touch.
enum class BoundingType { Character = 0, Projectile = 1, Defensive = 2 };

}  // namespace Qirv::Collision
