#pragma once
// Writing a label's text. A text field or a dropdown's caption
// changes what a label shows without depending on which kind of text
// graphic it is: a Text, or any graphic with a "text" field (written
// through its field table and then asked to rebuild its mesh).

#include <string>

namespace engine {

class Graphic;

namespace GraphicFields {
/// False when the graphic has no text field.
bool SetText(Graphic* graphic, const std::string& text);
}  // namespace GraphicFields

}  // namespace engine
