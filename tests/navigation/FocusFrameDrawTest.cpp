// The remote's focus frame is drawn over whatever holds the keys: a pop-up
// put on the canvas after the frame, or a panel on a canvas of its own that
// sorts above the scene's, both of which shade the whole screen. Only the
// cover of a scene change is drawn over it.
#include "../engine/render/DrawFixture.h"

#include "engine/render/Image.h"
#include "navigation/DpadIndicator.h"

namespace {

using engine::Object;
using engine::platform::Rgba;
using engine::testing::Near;

constexpr Rgba kFrame{255, 0, 0, 255};
constexpr Rgba kShade{0, 0, 255, 255};

struct FocusFrameDraw : engine::testing::DrawFixture {
    Object* canvas = nullptr;
    Object* frame = nullptr;

    void SetUp() override {
        DrawFixture::SetUp();
        canvas = MakeCanvas();
        // The scene's frame, laid out before any pop-up is made.
        frame = UiChild(canvas, "Focus", {0, 0}, {200, 200});
        frame->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
        frame->AddComponent<DpadInput::DpadIndicator>();
    }
    /// A full-screen shade of `colour` under `parent`, on a canvas of its
    /// own at `order` when one is given.
    Object* Shade(Object* parent, engine::Color colour, int order = -1) {
        Object* o = UiChild(parent, "Shade", {0, 0}, {4000, 4000});
        if (order >= 0) {
            auto* own = o->AddComponent<engine::Canvas>();
            own->SetOverrideSorting(true);
            own->SetSortingOrder(order);
        }
        o->AddComponent<engine::Image>()->SetColor(colour);
        return o;
    }
};

TEST_F(FocusFrameDraw, TheFrameIsDrawnOverEveryPopUpAndUnderTheCoverOnly) {
    ASSERT_TRUE(Near(DrawAndRead(480, 270), kFrame));
    struct Case {
        const char* what;
        int order;  // the shade's own canvas order, or none
    };
    for (Case c :
         {Case{"a pop-up placed on the canvas after the frame", -1},
          Case{"a panel on its own canvas above the scene's", 500}, Case{"a pop-up on the tutorial's overlay", 900}}) {
        SCOPED_TRACE(c.what);
        Object* shade = Shade(canvas, {0, 0, 1, 1}, c.order);
        EXPECT_TRUE(Near(DrawAndRead(480, 270), kFrame)) << "the frame is drawn under the shade";
        EXPECT_TRUE(Near(DrawAndRead(10, 10), kShade)) << "the shade is not drawn at all";
        shade->SetActive(false);
    }
    // The cover of a scene change hides everything, the frame too.
    Shade(canvas, {0, 1, 0, 1}, 1000);
    EXPECT_TRUE(Near(DrawAndRead(480, 270), Rgba{0, 255, 0, 255}));
}

}  // namespace
