#pragma once
// The layout pass: before the interface is drawn, every fitter resizes its
// object and every layout group places its children, parents before
// children, so that a group inside a group sees its final size. The draw
// system runs it only when something visible changed; setters leave still
// rectangles untouched, so a settled layout causes no further redraws.

#include "engine/render/LayoutGroup.h"

namespace engine::LayoutSystem {
/// What `object` asks of the layout above it, from its layout group, its
/// graphic's own size and its LayoutElement.
LayoutSizes Measure(const Object& object);
/// Lays out the active tree under `root`.
void Run(Object& root);
}  // namespace engine::LayoutSystem
