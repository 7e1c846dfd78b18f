#pragma once
// Makes every engine type that content may name known by its short name
// ("Image", "Button", "Text", ...), with its loaders for shipped files.

namespace engine {
void RegisterEngineTypes();
}
