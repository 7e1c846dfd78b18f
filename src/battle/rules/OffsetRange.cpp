/*
 * Lists the stored offset and size; the edges are computed from them.
 */
#include "battle/rules/OffsetRange.h"

void OffsetRange::Describe(engine::Fields<OffsetRange>& f) {
    f.Add("offset", &OffsetRange::_offset);
    f.Add("range", &OffsetRange::_range);
}
