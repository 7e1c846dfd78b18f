#pragma once
// Makes the log overlay, the widgets and the tutorial gate's button known to
// content by name, and has the engine's log lines fed into the in-memory
// log from start-up on. The game calls this once, before loading content.

namespace Qirv::UI {

void RegisterFoundationUiTypes();

}  // namespace Qirv::UI
