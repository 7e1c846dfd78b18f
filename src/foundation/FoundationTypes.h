#pragma once
// Makes every type of the in-house library that content may name known by
// name. The game calls this once at start-up, before loading content.

namespace Qirv {
void RegisterFoundationTypes();
}
