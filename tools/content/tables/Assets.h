#pragma once
// Writing the made assets: YAML text for data assets and inline records,
// the id checks every table shares, and the set of made files, which
// refuses a second row that makes the same file.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Table.h"

namespace tables {

// ---- writing YAML ----------------------------------------------------------

inline std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

inline std::string Num(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

/// One data asset being written: "type: X" and then its fields in order.
class Doc {
public:
    explicit Doc(const std::string& type) { _text = "type: " + type + "\n"; }
    Doc& Str(const std::string& key, const std::string& value) { return Raw(key, Quote(value)); }
    Doc& Num(const std::string& key, double value) { return Raw(key, tables::Num(value)); }
    Doc& Name(const std::string& key, const std::string& value) { return Raw(key, value); }
    Doc& Bool(const std::string& key, bool value) { return Raw(key, value ? "true" : "false"); }
    /// A reference to another asset by resource name; left out when empty.
    Doc& Ref(const std::string& key, const std::string& name) { return name.empty() ? *this : Raw(key, Quote(name)); }
    Doc& Refs(const std::string& key, const std::vector<std::string>& names) {
        if (names.empty()) return Raw(key, "[]");
        _text += key + ":\n";
        for (const auto& n : names) _text += "  - " + Quote(n) + "\n";
        return *this;
    }
    /// A block of pre-written lines (a list or map of records) under `key`.
    Doc& Block(const std::string& key, const std::vector<std::string>& lines, const char* empty = "[]") {
        if (lines.empty()) return Raw(key, empty);
        _text += key + ":\n";
        for (const auto& l : lines) _text += "  " + l + "\n";
        return *this;
    }
    Doc& Raw(const std::string& key, const std::string& value) {
        _text += key + ": " + value + "\n";
        return *this;
    }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// An inline record, "{a: 1, b: "x"}".
class Inline {
public:
    Inline& Str(const std::string& key, const std::string& value) { return Raw(key, Quote(value)); }
    Inline& Num(const std::string& key, double value) { return Raw(key, tables::Num(value)); }
    Inline& Name(const std::string& key, const std::string& value) { return Raw(key, value); }
    Inline& Raw(const std::string& key, const std::string& value) {
        _parts.push_back(key + ": " + value);
        return *this;
    }
    std::string Text() const {
        std::string out = "{";
        for (std::size_t i = 0; i < _parts.size(); ++i) out += (i ? ", " : "") + _parts[i];
        return out + "}";
    }

private:
    std::vector<std::string> _parts;
};

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A file name part: letters, digits and ".", "_", "-" only, so no id can
// lead a generated file out of its folder.
inline void CheckIdPart(const Row& row, const std::string& column, const std::string& id) {
    if (id.empty()) row.Fail("'" + column + "' is empty");
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            row.Fail("'" + column + "' holds '" + std::string(1, c) + "': ids use letters, digits, '.', '_' and '-'");
    if (id.find("..") != std::string::npos || id.front() == '.' || id.back() == '.')
        row.Fail("'" + column + "' is not a dotted id: '" + id + "'");
}

// The dot-separated parts of an id; an empty part stays as an empty string.
inline std::vector<std::string> SplitId(const std::string& id) {
    std::vector<std::string> parts(1);
    for (char ch : id) {
        if (ch == '.')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

/// Everything made so far, with a check that no two rows make one file.
class Out {
public:
    void Put(const Row& row, const std::string& path, std::string text) {
        if (!_files.emplace(path, std::move(text)).second) row.Fail("'" + path + "' is made twice");
    }
    void Put(const std::string& path, std::string text) { _files[path] = std::move(text); }
    std::map<std::string, std::string>& Files() { return _files; }

private:
    std::map<std::string, std::string> _files;
};

}  // namespace tables
