#pragma once
// Makes the language assets and localized text components known to content
// by name, and has the content check report every phrase key that content
// names and the English table lacks. The game calls this once at start-up,
// before loading content.

namespace Qirv::Localization {

void RegisterLocalizationTypes();

}  // namespace Qirv::Localization
