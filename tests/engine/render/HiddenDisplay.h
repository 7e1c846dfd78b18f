#pragma once
// For the tests that load or draw the built content's pictures: the folder
// the build put the content in, and a hidden display whose renderer the
// pictures load with. A test that opens one sets the render device back to
// none when it is done with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/text/FontLibrary.h"

namespace testing_support {

/// The built content's folder, as the test run names it; null, and a
/// failed test, where it names none.
inline const char* BuiltContentDir() {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    if (!dir) ADD_FAILURE() << "the tests are run with VELLMARK_CONTENT set to the built content";
    return dir;
}

/// A hidden display of that size, its renderer now the render device;
/// null, and a failed test, where none opens.
inline std::unique_ptr<engine::platform::Display> OpenHiddenDisplay(int width, int height) {
    std::string error;
    auto display = engine::platform::Display::Open({.width = width, .height = height, .headless = true}, error);
    if (!display) {
        ADD_FAILURE() << "no hidden display: " << error;
        return nullptr;
    }
    engine::RenderDevice::Set(&display->GetRenderer());
    return display;
}

/// The shipped fonts, for a test that measures its texts as the game lays
/// them out: a hidden display, whose renderer the glyphs are read for, and
/// the built content's fonts. The render device goes back to none with it.
struct ShippedFonts {
    std::unique_ptr<engine::platform::Display> display;

    ShippedFonts() {
        const char* dir = BuiltContentDir();
        if (!dir) return;
        display = OpenHiddenDisplay(1920, 1080);
        if (display) engine::FontLibrary::AddFolder(std::string(dir) + "/fonts");
    }
    ~ShippedFonts() { engine::RenderDevice::Set(nullptr); }
    ShippedFonts(const ShippedFonts&) = delete;
    ShippedFonts& operator=(const ShippedFonts&) = delete;
    explicit operator bool() const { return display != nullptr; }
};

}  // namespace testing_support
