#pragma once
// A world with a canvas for the widget tests, and a way to set a
// component's fields by their content names.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace uikit {

/// Writes `value` into the field `name` of `c` (found up its base chain).
template <class C, class V>
void Set(C* c, const char* name, const V& value) {
    for (const engine::TypeInfo* t = engine::TypeOf<C>(); t; t = t->base) {
        for (auto& f : t->fields)
            if (f.name == name) {
                void* self = engine::TypeOf<C>()->ToDeclaring(c, t);
                *static_cast<V*>(f.at(self)) = value;
                return;
            }
    }
    ADD_FAILURE() << "no field " << name;
}

template <class C, class V>
void SetRef(C* c, const char* name, V* value) {
    Set(c, name, engine::Ref<V>(value));
}

struct WorldTest : ::testing::Test {
    engine::World world;

    void SetUp() override {
        engine::log::ResetFaults();
        engine::Input::Reset();
        engine::Screen::SetSize(1920, 1080);
    }
    void TearDown() override {
        engine::Input::Reset();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    engine::Object* Rect(const char* name, engine::Object* parent, glm::vec2 at, glm::vec2 size) {
        engine::Object* o = world.CreateUnbuilt(name, parent);
        auto* t = o->GetTransform();
        t->SetIsRect(true);
        t->SetAnchoredPosition(at);
        t->SetSizeDelta(size);
        return o;
    }
    void Frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

}  // namespace uikit
