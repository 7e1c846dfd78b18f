#pragma once
// A headless window of 960 x 540 pixels with a world, a draw system and a
// canvas. At this size a canvas unit is half a pixel and a world unit 50
// pixels; the origin of both is the window's centre (480, 270).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Renderer.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace engine::testing {

class DrawFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 960, kHeight = 540;

    void SetUp() override {
        log::ResetFaults();
        OpenDisplay();
    }

    // The headless display, the world and the render system drawing it. A
    // test may close and open them again to see what outlives a display.
    void OpenDisplay() {
        std::string error;
        display = platform::Display::Open({.width = kWidth, .height = kHeight, .headless = true}, error);
        ASSERT_TRUE(display) << error;
        RenderDevice::Set(&display->GetRenderer());
        world = std::make_unique<World>();
        system = std::make_unique<RenderSystem>(display->GetRenderer());
    }

    void CloseDisplay() {
        world.reset();
        system.reset();
        RenderDevice::Set(nullptr);
        display.reset();
    }

    void TearDown() override {
        world.reset();
        sprites.clear();
        textures.clear();
        RenderDevice::Set(nullptr);
        system.reset();
        display.reset();
        EXPECT_EQ(log::FaultCount(), 0);
    }

    /// A texture of one colour (or of the given pixels) and its whole sprite.
    Sprite* SolidSprite(platform::Rgba c, int w = 4, int h = 4, float ppu = 100) {
        std::vector<uint8_t> px;
        for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
        return PixelSprite(w, h, std::move(px), ppu);
    }
    Sprite* PixelSprite(int w, int h, std::vector<uint8_t> px, float ppu = 100) {
        textures.push_back(Texture::FromPixels(w, h, std::move(px)));
        sprites.push_back(Sprite::Whole(textures.back().get(), ppu));
        return sprites.back().get();
    }

    Object* MakeCanvas(const char* name = "Canvas") {
        Object* o = world->CreateObject(name);
        o->AddComponent<Canvas>();
        return o;
    }
    /// A rect child at `pos` (canvas units from the parent's centre) of `size`.
    Object* UiChild(Object* parent, const char* name, glm::vec2 pos, glm::vec2 size) {
        Object* o = world->CreateObject(name, parent);
        Transform* t = o->GetTransform();
        t->SetIsRect(true);
        t->SetAnchoredPosition(pos);
        t->SetSizeDelta(size);
        return o;
    }

    bool Draw() { return system->Render(*world, {kWidth, kHeight}); }
    platform::Rgba PixelAt(int x, int y) {
        if (!frameValid) {
            frame = display->ReadPixels();
            frameValid = true;
        }
        return frame.At(x, y);
    }
    /// Draws and reads the pixel (fresh frame each call).
    platform::Rgba DrawAndRead(int x, int y) {
        system->Render(*world, {kWidth, kHeight}, true);
        frameValid = false;
        return PixelAt(x, y);
    }

    std::unique_ptr<platform::Display> display;
    std::unique_ptr<World> world;
    std::unique_ptr<RenderSystem> system;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;
    platform::Image frame;
    bool frameValid = false;
};

inline bool Near(platform::Rgba a, platform::Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine::testing

inline std::ostream& operator<<(std::ostream& os, const engine::platform::Rgba& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
