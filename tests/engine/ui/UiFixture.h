#pragma once
// A world with a 1920 x 1080 window and one canvas, so that a canvas unit
// is a window pixel and the canvas centre is pixel (960, 540).

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

struct UiFixture : ::testing::Test {
    World world;
    Object* canvas = nullptr;

    void SetUp() override {
        log::ResetFaults();
        Input::Reset();
        Screen::SetSize(1920, 1080);
        EventSystem::Current();
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        Input::Reset();
        EXPECT_EQ(log::FaultCount(), 0);
    }

    Object* MakeCanvas(const char* name, int order) {
        Object* o = world.CreateUnbuilt(name);
        o->AddComponent<Canvas>()->SetSortingOrder(order);
        world.FinishBuilding(o);
        return o;
    }

    /// A rect object centred at canvas units `at` (from the parent's centre), of `size`.
    Object* Rect(const char* name, Object* parent, glm::vec2 at, glm::vec2 size) {
        Object* o = world.CreateObject(name, parent);
        Transform* t = o->GetTransform();
        t->SetIsRect(true);
        t->SetAnchoredPosition(at);
        t->SetSizeDelta(size);
        return o;
    }

    /// A rect with an image that takes the pointer.
    Object* Panel(const char* name, Object* parent, glm::vec2 at, glm::vec2 size) {
        Object* o = Rect(name, parent, at, size);
        o->AddComponent<Image>();
        return o;
    }

    /// Window pixel of canvas units `at` from the canvas centre.
    static glm::vec2 Px(glm::vec2 at) { return {960 + at.x, 540 - at.y}; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 30);
    }
    /// Runs until the script is done.
    void RunScript() {
        for (int i = 0; i < 600 && Input::Scripted().Busy(); ++i) Frames();
    }
    void Tap(glm::vec2 canvasAt) {
        Input::Scripted().Tap(Px(canvasAt));
        RunScript();
    }
    void Drag(glm::vec2 canvasAt, glm::vec2 pixels, int frames = 10) {
        Input::Scripted().Drag(Px(canvasAt), pixels, frames);
        RunScript();
    }
};

}  // namespace engine::testing
