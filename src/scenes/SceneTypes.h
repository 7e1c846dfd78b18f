#pragma once
// Makes the scene framework's types known by name to content.

void RegisterSceneTypes();
