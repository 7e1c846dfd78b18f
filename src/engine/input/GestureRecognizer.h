#pragma once
// GestureRecognizer: turns the frame's pointers into the few gestures the
// game's maps and lists listen for: press, release, pan (one pointer
// dragged past a small threshold, reported as a delta each frame) and pinch
// (two fingers spreading or closing, reported as this frame's scale; a
// wheel notch is a pinch as well). Input owns the one recogniser and feeds
// it at the start of each frame; game code adds listeners with an owner.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"

namespace engine {

struct Pointer;

class GestureRecognizer {
public:
    /// Position of the pointer that went down.
    Event<glm::vec2> onPress;
    /// Position of the pointer that went up.
    Event<glm::vec2> onRelease;
    /// This frame's movement and the pointer's position, once a pan has begun.
    Event<glm::vec2, glm::vec2> onPan;
    /// This frame's scale (above 1 spreads) and the centre of the gesture.
    Event<float, glm::vec2> onPinch;

    /// Pixels a pointer must travel before it pans, so a tap does not shake the map.
    float panThreshold = 10;
    /// The scale of one wheel notch.
    float wheelStep = 1.1f;

    bool IsPanning() const { return _panning; }
    bool IsPinching() const { return _pinching; }

    void Process(const std::vector<Pointer>& pointers, glm::vec2 wheel, glm::vec2 pointerPosition);
    void Reset();

private:
    bool _panning = false;
    bool _pinching = false;
    glm::vec2 _pressAt{0};
    float _travelled = 0;
};

}  // namespace engine
