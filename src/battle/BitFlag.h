#pragma once
// BitFlag: tests and edits of int bit masks.

struct BitFlag {
    BitFlag() = delete;
    /// True when a flag bit is set in the mask; the sign bit alone never
    /// counts, since the masked value is then negative.
    static bool Check(int bitmask, int flag) { return (bitmask & flag) > 0; }
    static void Add(int& bitmask, int flag) { bitmask |= flag; }
    static void Remove(int& bitmask, int flag) { bitmask &= ~flag; }
};
