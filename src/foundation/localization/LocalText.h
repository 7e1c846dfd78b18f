#pragma once
// LocalText: shows its phrase in the plain text element on its object. In
// Persian the shaped text is wrapped here, so that the first line starts
// the reading, since the element would break it from the left.

#include "engine/text/Text.h"
#include "foundation/localization/LocalBehaviour.h"

namespace Qirv::Localization {

class LocalText : public LocalBehaviour {
public:
    static void Describe(engine::Fields<LocalText>& f) { f.Base<LocalBehaviour>().Name("LocalText"); }

protected:
    void UpdateTranslation(const std::string& translation) override;
};

}  // namespace Qirv::Localization
