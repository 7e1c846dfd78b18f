#pragma once
// Makes the developer screens' types known by name to content.

void RegisterDeveloperTypes();
