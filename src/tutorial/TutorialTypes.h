#pragma once
// Makes the tutorial's types known by name to content.

void RegisterTutorialTypes();
