#pragma once
// LocalBehaviour: the base of every text component that shows a phrase. It
// holds the phrase key and its format arguments, shows the current
// language's text and follows language changes while it is enabled. A key
// the table lacks shows as "<key>"; a template that does not fit its
// arguments shows "!format error!".

#include <string>
#include <vector>

#include "engine/core/Component.h"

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

protected:
    /// Shows a translation; subclasses put it on their element.
    virtual void UpdateTranslation(const std::string& translation) { (void)translation; }
    void OnEnable() override;
    void OnDisable() override;

    std::string _phrase;
};

}  // namespace Qirv::Localization
