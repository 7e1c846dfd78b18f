#pragma once
// Two small check-up components for Persian text: Test_Persian_Text shows a
// Persian greeting on its caption, shaped and then shaped and wrapped;
// TestPersianConvert writes the shaped form of a price in rials to the log.

#include "engine/core/Component.h"
#include "engine/text/Text.h"

namespace Qirv::Localization {

class Test_Persian_Text : public engine::Component {
public:
    static void Describe(engine::Fields<Test_Persian_Text>& f);
    static constexpr const char* kGreeting = "درود، اینجا آزمایشگاه گچپژ است!";

    engine::Ref<engine::Text> caption;

protected:
    void Start() override;
};

class TestPersianConvert : public engine::Component {
public:
    static void Describe(engine::Fields<TestPersianConvert>& f);
    static constexpr const char* kPrice = "۲٬۷۵۰٬۰۰۰ ریال";

protected:
    void Start() override;
};

}  // namespace Qirv::Localization
