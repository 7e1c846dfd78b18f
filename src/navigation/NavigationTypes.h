#pragma once
// Makes the navigation components known by name to content.

namespace DpadInput {
void RegisterNavigationTypes();
}
