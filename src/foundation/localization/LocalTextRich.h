#pragma once
// LocalTextRich: shows its phrase in the rich-text element on its object,
// in the language's font when it names one. In Persian the text is handed
// over reversed with the element's right-to-left placement on, so that
// tags still open before they close and lines wrap from the right.

#include <string>

#include "engine/text/Text.h"
#include "foundation/localization/LocalBehaviour.h"

namespace Qirv::Localization {

class LocalTextRich : public LocalBehaviour {
public:
    static void Describe(engine::Fields<LocalTextRich>& f);

protected:
    void UpdateTranslation(const std::string& translation) override;
};

}  // namespace Qirv::Localization
