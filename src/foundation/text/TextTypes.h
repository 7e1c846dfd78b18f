#pragma once
// Makes the text helpers' components known to content by name: rich-text
// templates, elapsed-time labels, move tweens, Persian input fields and the
// Persian check-up components. The game calls this once at start-up.

namespace Qirv::TextHelpers {

void RegisterTextTypes();

}  // namespace Qirv::TextHelpers
