#pragma once
// LocalTextRichUI: LocalTextRich for the screen's interface.

#include "foundation/localization/LocalTextRich.h"

namespace Qirv::Localization {

class LocalTextRichUI : public LocalTextRich {
public:
    static void Describe(engine::Fields<LocalTextRichUI>& f) { f.Base<LocalTextRich>().Name("LocalTextRichUI"); }
};

}  // namespace Qirv::Localization
