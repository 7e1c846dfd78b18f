#pragma once

/// The research screens' types, for content files.
void RegisterResearchTypes();
