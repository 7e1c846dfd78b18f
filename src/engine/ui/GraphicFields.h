#pragma once
// Reading and writing a graphic's text through its field table. A text
// field or a dropdown's caption changes what a label shows without
// depending on which kind of text graphic it is: any graphic with a "text"
// field will do, and it is asked to rebuild its mesh afterwards.

#include <string>

namespace engine {

class Graphic;

namespace GraphicFields {
/// The graphic's text, or "" when it has none.
std::string GetText(const Graphic* graphic);
/// False when the graphic has no text field.
bool SetText(Graphic* graphic, const std::string& text);
}  // namespace GraphicFields

}  // namespace engine
