#pragma once
// FPSDisplay: a frame-rate readout in red along the bottom of the screen.
// The frame time is averaged (each frame moves the average a tenth of the
// way) and the shown numbers refresh every 0.4 s. The label is a child
// placed over the screen rectangle worked out when the overlay is made.

#include <string>

#include "engine/core/Component.h"
#include "engine/text/Text.h"

class FPSDisplay : public engine::Component {
public:
    static void Describe(engine::Fields<FPSDisplay>& f);

    /// A rectangle in screen pixels, from the top left.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// The overlay's place and font size for a screen of that size.
    static PixelRect RectFor(int screenW, int screenH);
    static int FontSizeFor(int screenH) { return screenH * 5 / 100; }

    /// One frame of `frameTime` seconds.
    void Tick(float frameTime);
    /// "{ms} ms ({fps} fps)", one decimal for the milliseconds, none for the rate.
    std::string Label() const;

    float Msec() const { return _msec; }
    float Fps() const { return _fps; }
    float AverageDelta() const { return _deltaTime; }
    PixelRect Rect() const { return _rect; }
    int FontSize() const { return _fontSize; }
    engine::Text* LabelText() const { return _label.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    float _tick = 0;
    float _deltaTime = 0;
    float _msec = 0;
    float _fps = 0;
    PixelRect _rect;
    int _fontSize = 0;
    engine::Ref<engine::Text> _label;
};
