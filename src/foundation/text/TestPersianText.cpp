/*
 * Runs the Persian text helpers once, when each component starts, on fixed sample strings, so that
 * the result can be judged by eye on a caption or in the log.
 */
#include "foundation/text/TestPersianText.h"

#include "engine/core/Log.h"
#include "foundation/localization/Translator.h"
#include "foundation/text/TextEx.h"

namespace Qirv::Localization {

void Test_Persian_Text::Describe(engine::Fields<Test_Persian_Text>& f) {
    f.Base<engine::Component>().Name("Test_Persian_Text");
    f.Add("caption", &Test_Persian_Text::caption);
}

void Test_Persian_Text::Start() {
    engine::Text* t = caption.Get();
    if (!t) return;
    TextEx::SetText(t, kGreeting, true, true);
    // Starts again from the unshaped greeting, since shaping the caption's present text would
    // reorder it twice; the wrapped form is what stays on show.
    TextEx::SetTextAndWrap(t, kGreeting, true, true);
}

void TestPersianConvert::Describe(engine::Fields<TestPersianConvert>& f) {
    f.Base<engine::Component>().Name("TestPersianConvert");
}

void TestPersianConvert::Start() {
    engine::log::Info("localization", "{}", Translator::ConvertoIranLanguageSkipNumber(kPrice));
}

}  // namespace Qirv::Localization
