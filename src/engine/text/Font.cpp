/*
 * Hands its file names to the shared font library; the one static default has none, selecting the
 * default chain.
 */
#include "engine/text/Font.h"

#include "engine/text/FontLibrary.h"

namespace engine {

void Font::Describe(Fields<Font>& f) {
    f.Base<Asset>().Name("Font");
    f.Add("files", &Font::files);
}

Font* Font::Default() {
    static Font font;
    return &font;
}

platform::Font* Font::Chain() const { return FontLibrary::Chain(files); }

}  // namespace engine
