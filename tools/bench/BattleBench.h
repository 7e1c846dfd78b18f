#pragma once
// The largest battle's memory, measured in a process of its own.

namespace vellmark::bench {

/// Runs as the child: fights 180 against 180 in the battle scene, drawn,
/// and prints the most resident memory in MiB and the units on each side.
int LargestBattle();

}  // namespace vellmark::bench
