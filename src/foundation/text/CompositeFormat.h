#pragma once
// CompositeFormat: fills a template such as "{0}/{1}" with texts. Each item
// is {index}, optionally followed by ",alignment" and ":format" parts, which
// a text argument ignores; "{{" and "}}" stand for single braces. A
// malformed template or an index past the end of the texts gives nothing,
// never an exception.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qirv::TextHelpers {

class CompositeFormat {
public:
    static std::optional<std::string> Format(std::string_view pattern, const std::vector<std::string>& args);
};

}  // namespace Qirv::TextHelpers
