#pragma once
// How buffs on a unit speed up its skills: the sum of the values of its
// attack-speed buffs.

#include <memory>
#include <vector>

class Buffstat;

float AttackSpeedBonus(const std::vector<std::shared_ptr<Buffstat>>& buffs);
