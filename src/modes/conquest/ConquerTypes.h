#pragma once

/// Registers the conquest's and the king challenge's types.
void RegisterConquerTypes();
