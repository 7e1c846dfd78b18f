#pragma once
// TranslationText: a phrase key held by a scripted step, with a short
// preview of its translation for whoever writes the tutorial.

#include <string>

#include "engine/core/Fields.h"

class TranslationText {
public:
    static void Describe(engine::Fields<TranslationText>& f) { f.Add("phrase", &TranslationText::phrase); }

    /// The translation, cut to 20 characters and "..." when longer; "..." when there is none.
    std::string Preview() const;

    std::string phrase;
    bool operator==(const TranslationText&) const = default;
};
