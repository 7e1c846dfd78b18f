#pragma once
// The largest battle's memory, measured in a process of its own.

#include <map>

namespace vellmark::bench {

/// What the battle measures found, for the summary (-1: not run).
struct BattleFigures {
    double realtimeMultiple = -1;
    std::map<int, double> logicP99Ms, logicP99CpuMs;  // by units a side
    double drawnP99Ms = -1, drawnP99CpuMs = -1;
};
BattleFigures& Battles();

/// Runs as the child: fights 180 against 180 in the battle scene, drawn,
/// and prints the most resident memory in MiB and the units on each side.
int LargestBattle();

}  // namespace vellmark::bench
