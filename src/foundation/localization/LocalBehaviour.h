#pragma once
// LocalBehaviour: the base of every text component that shows a phrase. It
// holds the phrase key and its format arguments, shows the current
// language's text and follows language changes while it is enabled. A key
// the table lacks shows as "<key>"; a template that does not fit its
// arguments shows "!format error!". A component that follows the reading
// direction puts a text with Persian letters on the right side of its
// element's box (left alignments turn right while it shows,
// and come back with a left-to-right text); labels laid out beside other
// parts of a row keep their side.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Alignment.h"
#include "foundation/utility/referencevalue/StringAsset.h"

namespace engine {
class Text;
}

namespace Qirv::Localization {

class LocalBehaviour : public engine::Component {
public:
    static void Describe(engine::Fields<LocalBehaviour>& f);

    const std::string& PhraseName() const { return _phrase; }
    void SetPhraseName(std::string key);
    /// Sizes the arguments at the first call; later calls fill what fits.
    void SetParams(const std::vector<std::string>& texts);
    const std::vector<std::string>& GetParams() const { return Params; }
    /// Shows the current translation of the phrase again.
    void UpdateLocalization();
    /// The text to show for `translation`.
    std::string GetFinalText(const std::string& translation);

    /// The last non-empty translation shown.
    std::string Template;
    std::vector<std::string> Params;
    /// The text's side follows its reading direction.
    bool FollowDirection = false;
    /// The alias of the language font to use; unset keeps the element's font.
    engine::Ref<ReferenceValue::StringAsset> FontAlias;

protected:
    /// Shows a translation; subclasses put it on their element.
    virtual void UpdateTranslation(const std::string& translation) { (void)translation; }
    void OnEnable() override;
    void OnDisable() override;
    /// Sets the element's alignment for `text`: as laid out, or turned to
    /// the right for Persian.
    void FitDirection(engine::Text* element, const std::string& text);
    /// Sets the language's font named by the alias on the element, with the
    /// language's outline for its plain faces.
    void ApplyFont(engine::Text* element);

    std::string _phrase;

private:
    std::optional<engine::Alignment> _laidOut;
};

}  // namespace Qirv::Localization
