#pragma once
// Reading and writing a graphic's sprite or text through its field table.
// Controls change what another component shows (a button's pressed sprite,
// a field's typed text) without depending on which kind of graphic it is:
// any graphic with a "sprite" or "text" field will do, and it is asked to
// rebuild its mesh afterwards.

#include <string>

namespace engine {

class Graphic;
class Sprite;

namespace GraphicFields {
/// The graphic's sprite, or null when it has none (or no such field).
Sprite* GetSprite(const Graphic* graphic);
/// False when the graphic has no sprite field.
bool SetSprite(Graphic* graphic, Sprite* sprite);
/// The graphic's text, or "" when it has none.
std::string GetText(const Graphic* graphic);
/// False when the graphic has no text field.
bool SetText(Graphic* graphic, const std::string& text);
}  // namespace GraphicFields

}  // namespace engine
