#pragma once
// Makes the rating prompt, the server list and their developer board known by name to content.

namespace Services {
void RegisterServiceScreenTypes();
}
