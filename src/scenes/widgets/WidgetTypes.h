#pragma once
// Makes the shared widgets' types known to content by name.

void RegisterWidgetTypes();
