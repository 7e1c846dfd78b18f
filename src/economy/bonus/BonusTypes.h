#pragma once
// Registers the tax collector, the daily bonus's day widget and its show-case.

void RegisterBonusTypes();
