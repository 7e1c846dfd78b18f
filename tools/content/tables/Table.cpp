/*
 * Reads CSV text into rows and hands out their cells as checked text, numbers, words or choices.
 * Parse runs each line that counts through SplitCells, fills the shared header from the first one
 * and builds a Row from each later one. Parse rejects a row whose cell count differs from the
 * column count, and the Row getters depend on that to index cells without a check. A mistake,
 * whether in the layout or in one cell, leaves as a TableError, so a caller sees either a whole
 * table or an exception.
 */
#include "Table.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tables {

TableError::TableError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), _file(file), _line(line) {}

namespace {

std::string Trim(const std::string& s) {
    // The newline is not in the set because std::getline has already removed it. "\r" is, since
    // Read opens files in binary mode and leaves it in.
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits one line into cells; a quoted cell keeps its blanks and commas.
std::vector<std::string> SplitCells(const std::string& file, int line, const std::string& text) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // The pair is looked for before the single closing quote; in the other order "a ""b"""
            // would end at the second quote instead of giving a "b".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && Trim(cell).empty()) {
            quoted = wasQuoted = true;
            cell.clear();
        } else if (c == ',') {
            cells.push_back(wasQuoted ? cell : Trim(cell));
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    // Parse passes one line at a time, so a quoted cell cannot run on to the next line.
    if (quoted) throw TableError(file, line, "a quoted cell is not closed");
    // The last cell has no comma after it, so it is added here: "a," gives two cells, the second
    // empty.
    cells.push_back(wasQuoted ? cell : Trim(cell));
    return cells;
}

}  // namespace

bool Row::Has(const std::string& column) const { return _header->columns.count(column) != 0; }

const std::string& Row::Text(const std::string& column) const {
    auto it = _header->columns.find(column);
    if (it == _header->columns.end()) Fail("the table has no column '" + column + "'");
    // Fail does not return, so the iterator is valid here. The reference points into this row and
    // lives as long as it does.
    return _cells[it->second];
}

// Returns a copy, because `fallback` may be a temporary of the caller.
std::string Row::Text(const std::string& column, const std::string& fallback) const {
    if (!Has(column)) return fallback;
    const std::string& t = Text(column);
    return t.empty() ? fallback : t;
}

double Row::Number(const std::string& column) const {
    const std::string& t = Text(column);
    if (t.empty()) Fail("'" + column + "' needs a number");
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    // The end check rejects trailing text such as "1.5x"; errno catches values out of range such
    // as "1e999".
    if (errno != 0 || end != t.c_str() + t.size()) Fail("'" + column + "' is not a number: '" + t + "'");
    return v;
}

double Row::Number(const std::string& column, double fallback) const {
    // Only an absent column or an empty cell takes the fallback; a malformed number still fails in
    // the one-argument overload.
    if (!Has(column) || Text(column).empty()) return fallback;
    return Number(column);
}

int Row::Int(const std::string& column) const {
    const std::string& t = Text(column);
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(t.c_str(), &end, 10);
    // The empty test is needed because strtol on an empty cell stops at its end and returns 0,
    // which would pass as a number. The explicit range matters where long is 64 bits: 2147483648
    // fits there but not in an int.
    if (t.empty() || errno != 0 || end != t.c_str() + t.size() || v < -2147483647L || v > 2147483647L)
        Fail("'" + column + "' is not a whole number: '" + t + "'");
    return static_cast<int>(v);
}

int Row::Int(const std::string& column, int fallback) const {
    if (!Has(column) || Text(column).empty()) return fallback;
    return Int(column);
}

// The words are matched exactly, so "Yes" or "1" is an error and does not fall back.
bool Row::Bool(const std::string& column, bool fallback) const {
    if (!Has(column) || Text(column).empty()) return fallback;
    const std::string& t = Text(column);
    if (t == "yes" || t == "true") return true;
    if (t == "no" || t == "false") return false;
    Fail("'" + column + "' is yes or no, not '" + t + "'");
}

std::vector<std::string> Row::Words(const std::string& column) const {
    std::vector<std::string> out;
    std::istringstream in(Text(column, ""));
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

const std::string& Row::OneOf(const std::string& column, const std::vector<std::string>& allowed) const {
    const std::string& t = Text(column);
    // Returns the row's own cell, not the entry of `allowed`, so the caller may pass a temporary
    // list.
    for (const auto& a : allowed)
        if (a == t) return t;
    std::string list;
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    Fail("'" + column + "' is '" + t + "', not one of " + list);
}

void Row::Fail(const std::string& message) const { throw TableError(_header->file, _line, message); }

Table Table::Parse(const std::string& file, const std::string& text) {
    Table t;
    t._header = std::make_shared<Header>();
    t._header->file = file;
    std::istringstream in(text);
    int lineNo = 0;
    bool haveHeader = false;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so reported lines match the file.
        ++lineNo;
        std::string trimmed = Trim(line);
        // A "#" counts only as the first non-blank character; a row whose first cell starts with
        // one must quote that cell.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::vector<std::string> cells = SplitCells(file, lineNo, line);
        if (!haveHeader) {
            haveHeader = true;
            t._header->line = lineNo;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i].empty())
                    throw TableError(file, lineNo, "column " + std::to_string(i + 1) + " has no name");
                // emplace leaves an existing entry alone and returns false in `second`, which
                // reveals the duplicate.
                if (!t._header->columns.emplace(cells[i], i).second)
                    throw TableError(file, lineNo, "column '" + cells[i] + "' is named twice");
            }
            continue;
        }
        if (cells.size() != t._header->columns.size())
            throw TableError(file, lineNo,
                             "the row has " + std::to_string(cells.size()) + " cells, the table " +
                                 std::to_string(t._header->columns.size()) + " columns");
        t._rows.emplace_back(t._header, lineNo, std::move(cells));
    }
    if (!haveHeader) throw TableError(file, 1, "the table has no column line");
    return t;
}

Table Table::Read(const std::string& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(file, 0, "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return Parse(file, s.str());
}

void Table::Require(const std::vector<std::string>& columns) const {
    for (const auto& c : columns)
        if (!_header->columns.count(c))
            throw TableError(_header->file, _header->line, "the column '" + c + "' is missing");
}

}  // namespace tables
