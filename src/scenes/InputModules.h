#pragma once
// Which pointer handling a scene keeps. The interface's event system can
// carry a standard module (taps and drags on controls) and a gesture module
// (multi-finger pans and pinches for the maps), and the main camera a
// gesture layer. A controller keeps one choice a scene (its
// useGestureInput) and removes the rest a few frames after it starts.
//
// Our event system already serves taps, drags and gestures together, so
// these carry no behaviour of their own: they mark what a scene asked for.

#include "engine/core/Component.h"

class StandardInputModule : public engine::Component {
public:
    static void Describe(engine::Fields<StandardInputModule>& f) { f.Base<engine::Component>(); }
};

class GestureInputModule : public engine::Component {
public:
    static void Describe(engine::Fields<GestureInputModule>& f) { f.Base<engine::Component>(); }
};

class GestureLayer : public engine::Component {
public:
    static void Describe(engine::Fields<GestureLayer>& f) { f.Base<engine::Component>(); }
};
