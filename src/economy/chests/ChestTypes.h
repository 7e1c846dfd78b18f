#pragma once
// Registers the chest screens' components with the content loader.

void RegisterChestTypes();
