#pragma once
// Makes the online services known by name to content.

namespace Services {
void RegisterServiceTypes();
}
