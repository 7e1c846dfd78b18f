#pragma once
// TextRichText: fills a template ("{0} <sprite=0>", "{0}/{1}") with a fixed
// number of texts and shows the result in the rich-text element on its
// object: counters with a maximum, values followed by an icon.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/Text.h"

namespace Qirv::UI {

class TextRichText : public engine::Component {
public:
    static void Describe(engine::Fields<TextRichText>& f);
    static constexpr const char* kFormatError = "<color=red>!format error!";

    /// Stores the template; the text shown changes at the next text set.
    void SetTemplate(std::string value) { _template = std::move(value); }
    /// The first value.
    void SetTextValue(const std::string& value);
    /// Sets the value at `index` and refills; an index past the list does nothing.
    void SetText(const std::string& text, size_t index);
    /// Sets each value in order (those past the list's length are ignored).
    void SetTextValues(const std::vector<std::string>& values);
    void SetTexts(const std::vector<std::string>& newTexts);
    engine::Text* RichText() const { return _richText.Get(); }

    std::string _template = "{0} <sprite=0>";
    std::vector<std::string> _texts{"empty"};

protected:
    void Awake() override;

private:
    void Find();
    void Refill();

    engine::Ref<engine::Text> _richText;
};

}  // namespace Qirv::UI
