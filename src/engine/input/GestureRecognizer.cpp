#include "engine/input/GestureRecognizer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"

namespace engine {

void GestureRecognizer::Process(const std::vector<Pointer>& pointers, glm::vec2 wheel, glm::vec2 pointerPosition) {
    const Pointer* touching[2] = {nullptr, nullptr};
    int held = 0;
    for (const Pointer& p : pointers) {
        if (p.pressed) {
            onPress.Invoke(p.position);
            if (held == 0 && !_panning) {
                _pressAt = p.position;
                _travelled = 0;
            }
        }
        if (p.held) {
            if (held < 2) touching[held] = &p;
            ++held;
        }
    }

    if (held >= 2) {
        // Two fingers pinch; they do not pan the map at the same time.
        _panning = false;
        _pinching = true;
        glm::vec2 a = touching[0]->position, b = touching[1]->position;
        glm::vec2 a0 = a - touching[0]->delta, b0 = b - touching[1]->delta;
        float before = glm::length(b0 - a0), now = glm::length(b - a);
        if (before > 0.5f && now != before) onPinch.Invoke(now / before, (a + b) * 0.5f);
    } else if (held == 1) {
        const Pointer& p = *touching[0];
        if (_pinching) {
            // The finger left over from a pinch starts afresh, without a jump.
            _pinching = false;
            _pressAt = p.position;
            _travelled = 0;
        } else if (p.delta != glm::vec2{0}) {
            _travelled = glm::length(p.position - _pressAt);
            if (!_panning && _travelled >= panThreshold) {
                _panning = true;
                // The whole way from the press counts, so the map catches up with the finger.
                onPan.Invoke(p.position - _pressAt, p.position);
            } else if (_panning) {
                onPan.Invoke(p.delta, p.position);
            }
        }
    } else {
        _panning = _pinching = false;
    }

    for (const Pointer& p : pointers)
        if (p.released) onRelease.Invoke(p.position);

    if (wheel.y != 0) onPinch.Invoke(std::pow(wheelStep, wheel.y), pointerPosition);
}

void GestureRecognizer::Reset() {
    _panning = _pinching = false;
    _travelled = 0;
    onPress.Clear();
    onRelease.Clear();
    onPan.Clear();
    onPinch.Clear();
}

}  // namespace engine
