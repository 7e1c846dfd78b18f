/*
 * Looks up the phrase's translation and shortens it for display.
 */
#include "tutorial/TranslationText.h"

#include "foundation/localization/Translator.h"

std::string TranslationText::Preview() const {
    std::string text = Qirv::Localization::Translator::Default().GetTranslation(phrase);
    if (text.empty()) return "...";
    // Twenty letters, not bytes: Persian letters take two bytes each.
    size_t letters = 0, cut = 0;
    for (; cut < text.size(); ++cut) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so the cut falls only where a
        // letter begins and never splits one.
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) continue;
        if (letters == 20) break;
        ++letters;
    }
    if (letters < 20) return text;
    return text.substr(0, cut) + "...";
}
