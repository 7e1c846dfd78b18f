/*
 * Registers the text components with the engine in one pass; a further component needs its header
 * and its own line here before content can refer to it by name.
 */
#include "foundation/text/TextTypes.h"

#include "foundation/text/ElapsedTime.h"
#include "foundation/text/TestPersianText.h"
#include "foundation/text/TextRichText.h"
#include "foundation/text/TweenAnimationEffect.h"
#include "foundation/text/TweenAnimationMove.h"
#include "foundation/text/UIPersianInputField.h"

namespace Qirv::TextHelpers {

// The engine takes each type as a template argument, so the full class definitions must be
// included above.
void RegisterTextTypes() {
    engine::Register<UI::TextRichText>();
    engine::Register<ElapsedTime>();
    engine::Register<TweenAnimationMove>();
    engine::Register<TweenAnimationEffect>();
    engine::Register<Localization::UIPersianInputField>();
    engine::Register<Localization::Test_Persian_Text>();
    engine::Register<Localization::TestPersianConvert>();
}

}  // namespace Qirv::TextHelpers
