#pragma once
// PhraseTableCheck: the translation checks of the developer tool's content
// check. Every language's table must hold the same keys as the English one,
// each phrase with the same format items; and every phrase key that content
// names must be in the English table.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/localization/PhraseTable.h"

namespace Qirv::Localization {

class PhraseTableCheck {
public:
    /// One line per problem of `other` measured against `base`, in `base`'s key order.
    static std::vector<std::string> Compare(std::string_view baseName, const PhraseMap& base,
                                            std::string_view otherName, const PhraseMap& other);
    /// The format items of a phrase ("{0}", "{1}"...), sorted, duplicates kept.
    static std::vector<std::string> FormatItems(std::string_view phrase);
    /// Every shipped language against English; also reports a language list
    /// without English and a listed language whose table is missing.
    static std::vector<std::string> CheckShipped();
};

/// Tells whether content's phrase keys are in the English table, which it
/// reads once.
class PhraseKeyValidator {
public:
    explicit PhraseKeyValidator(PhraseMap english) : _table(std::move(english)) {}
    static PhraseKeyValidator FromShipped();
    /// Why `key` names no phrase, or "" when it does (an unset key is fine).
    std::string Problem(std::string_view key) const;

private:
    PhraseMap _table;
};

/// The developer tool's entry point: CheckShipped under a shorter name.
inline std::vector<std::string> CheckPhraseTables() { return PhraseTableCheck::CheckShipped(); }

}  // namespace Qirv::Localization
