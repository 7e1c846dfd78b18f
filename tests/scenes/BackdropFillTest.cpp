#include <gtest/gtest.h>

#include "scenes/BackdropFill.h"

// The backdrop is widened only when the view is wider than the painting,
// by just enough, and from the scale the scene gave it.
TEST(BackdropFillScale, WidensOnlyWhatTheViewShowsBare) {
    struct Row {
        float sprite, view, authored, expected;
    };
    const Row rows[] = {
        {19.2f, 19.2f, 1, 1},        // 16:9: the painting fits
        {19.2f, 14.4f, 1, 1},        // 4:3: narrower, the sides are cut, not squeezed
        {19.2f, 24.0f, 1, 1.25f},    // 20:9: stretched across
        {9.6f, 24.0f, 2, 2.5f},      // a scene that doubled it already
        {19.2f, 24.0f, 1.5f, 1.5f},  // its authored width already covers
        {0, 24.0f, 1, 1},            // no sprite size: left alone
    };
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(BackdropFill::WidthScale(r.sprite, r.view, r.authored), r.expected)
            << r.sprite << " in " << r.view << " from " << r.authored;
}
