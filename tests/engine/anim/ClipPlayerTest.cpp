// This file names nothing but the player's own header, as a screen that
// reaches the player through the animator does: it must build on its own.
#include "engine/anim/ClipPlayer.h"

#include <gtest/gtest.h>

using engine::ClipPlayer;

// A player bound to nothing holds no root and no clip and moves nothing:
// play runs on a clip of no length, which counts as done.
TEST(ClipPlayer, UnboundItHoldsNothingAndPlaysToNoEnd) {
    ClipPlayer player;
    EXPECT_EQ(player.Root(), nullptr);
    EXPECT_EQ(player.Clip(), nullptr);
    player.Bind(nullptr, nullptr);
    EXPECT_EQ(player.Root(), nullptr);
    player.Apply();
    EXPECT_TRUE(player.Finished());
}
