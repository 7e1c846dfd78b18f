#pragma once

/// Registers the red-dot conditions and the indicators that show them.
void RegisterRedDotTypes();
