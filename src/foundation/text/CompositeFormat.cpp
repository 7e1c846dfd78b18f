/*
 * Scans the pattern once, copying plain characters and replacing each item with its text. An error
 * drops the output built so far, so callers get a whole result or none: "{0}/{1}" with 3 and 5
 * gives "3/5", but with 3 alone gives nothing.
 */
#include "foundation/text/CompositeFormat.h"

namespace Qirv::TextHelpers {

std::optional<std::string> CompositeFormat::Format(std::string_view p, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(p.size());
    size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        if (c == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            // A closing brace outside an item must be doubled.
            return std::nullopt;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        size_t j = i + 1;
        while (j < p.size() && p[j] == ' ') ++j;
        size_t digits = j;
        size_t index = 0;
        while (j < p.size() && p[j] >= '0' && p[j] <= '9') {
            index = index * 10 + static_cast<size_t>(p[j] - '0');
            // Stops long digit runs before the index can overflow.
            if (index > 1000000) return std::nullopt;
            ++j;
        }
        // An item needs at least one digit, so "{}" and "{name}" are malformed.
        if (j == digits) return std::nullopt;
        while (j < p.size() && p[j] == ' ') ++j;
        if (j < p.size() && p[j] == ',') {
            ++j;
            while (j < p.size() && p[j] == ' ') ++j;
            if (j < p.size() && p[j] == '-') ++j;
            size_t alignDigits = j;
            while (j < p.size() && p[j] >= '0' && p[j] <= '9') ++j;
            if (j == alignDigits) return std::nullopt;
            while (j < p.size() && p[j] == ' ') ++j;
        }
        if (j < p.size() && p[j] == ':') {
            // The format part runs to the first single "}"; "{" inside is malformed.
            ++j;
            // A doubled brace is no escape here: in "{0:x}}" the first brace ends the item and the
            // second, standing alone, fails the pattern.
            while (j < p.size() && p[j] != '}') {
                if (p[j] == '{') return std::nullopt;
                ++j;
            }
        }
        if (j >= p.size() || p[j] != '}') return std::nullopt;
        if (index >= args.size()) return std::nullopt;
        out += args[index];
        i = j + 1;
    }
    return out;
}

}  // namespace Qirv::TextHelpers
