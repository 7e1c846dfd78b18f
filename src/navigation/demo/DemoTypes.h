#pragma once
// Makes the remote-control demo's types known by name to content.

namespace DpadInput::Demo {
void RegisterDemoTypes();
}
