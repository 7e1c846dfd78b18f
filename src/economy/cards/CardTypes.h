#pragma once
// Makes the card widgets' types known by name to content.

void RegisterCardTypes();
