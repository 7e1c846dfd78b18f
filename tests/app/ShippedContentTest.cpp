/*
 * Mounts the built content, registers the game's types and the sprite loaders, and gathers the
 * engine's and the game's own findings into one report that must come out Ok.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../engine/render/HiddenDisplay.h"
#include "app/Game.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/text/FontLibrary.h"

// Everything the game ships loads with the real loader and names only
// types, fields, actions, references and files that exist.
TEST(ShippedContent, ChecksClean) {
    const char* dir = testing_support::BuiltContentDir();
    ASSERT_TRUE(dir);
    auto display = testing_support::OpenHiddenDisplay(320, 240);
    ASSERT_TRUE(display);
    engine::World world;
    ASSERT_TRUE(engine::Resources::Mount(dir));
    engine::FontLibrary::AddFolder(std::string(dir) + "/fonts");
    vellmark::RegisterTypes();
    engine::SpriteLoaders::Register();
    engine::ContentReport report = engine::ContentCheck::Run();
    for (std::string& m : vellmark::CheckGameContent()) report.messages.push_back(std::move(m));
    std::string all;
    for (const std::string& m : report.messages) all += m + "\n";
    EXPECT_TRUE(report.Ok()) << all;
    // A run that found almost nothing to read could pass the check above, so at least 11 files
    // must have been checked.
    EXPECT_GT(report.filesChecked, 10);
    // The mounted content and the render device are set through static calls and would otherwise
    // carry over into later tests.
    engine::Resources::Reset();
    engine::RenderDevice::Set(nullptr);
}
