/*
 * Splits CSV text into records, the first of which names the columns, and looks up cells of the
 * current record by column name. NextRecord moves _at forward through the text and serves both the
 * header and the data rows.
 */
#include "foundation/csv/loader/CsvReader.h"

namespace Qirv::Csv::Loader {
namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

CsvReader::CsvReader(std::string text) : _text(std::move(text)) {
    if (_text.compare(0, 3, "\xEF\xBB\xBF") == 0) _at = 3;
    // emplace keeps the first of two equal headers: in "a,b,a" the name a means column 0.
    if (NextRecord(_headers))
        for (size_t i = 0; i < _headers.size(); ++i) _columns.emplace(_headers[i], i);
}

bool CsvReader::NextRecord(std::vector<std::string>& cells) {
    cells.clear();
    if (_at >= _text.size()) return false;
    std::string cell;
    bool quotedCell = false;
    while (_at < _text.size()) {
        char c = _text[_at];
        // A quote opens a quoted cell only when nothing but blanks precede it; elsewhere it is an
        // ordinary character. Inside, commas and line breaks are content and a doubled quote
        // stands for one, so "x ""y""" reads as x "y".
        if (c == '"' && Trim(cell).empty() && !quotedCell) {
            // A quoted cell: read to its closing quote.
            cell.clear();
            quotedCell = true;
            ++_at;
            while (_at < _text.size()) {
                if (_text[_at] == '"') {
                    if (_at + 1 < _text.size() && _text[_at + 1] == '"') {
                        cell += '"';
                        _at += 2;
                        continue;
                    }
                    ++_at;
                    break;
                }
                cell += _text[_at++];
            }
            while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t')) ++_at;
            continue;
        }
        if (c == ',') {
            cells.push_back(quotedCell ? cell : Trim(cell));
            cell.clear();
            quotedCell = false;
            ++_at;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++_at;
            if (c == '\r' && _at < _text.size() && _text[_at] == '\n') ++_at;
            break;
        }
        cell += c;
        ++_at;
    }
    // The last cell has no comma after it. A blank line therefore gives one empty cell, which
    // IsEmptyRow recognizes.
    cells.push_back(quotedCell ? cell : Trim(cell));
    return true;
}

bool CsvReader::Read() {
    if (!NextRecord(_cells)) return false;
    // Blank records are counted too, and a quoted cell may span lines, so this numbers records,
    // not text lines.
    ++_row;
    return true;
}

bool CsvReader::IsEmptyRow() const {
    for (auto& c : _cells)
        if (!c.empty()) return false;
    return true;
}

bool CsvReader::TryGetField(std::string_view name, std::string& out) const {
    auto it = _columns.find(std::string(name));
    if (it == _columns.end()) return false;
    // A row shorter than the header gives an empty cell and still succeeds; only an unknown column
    // fails.
    out = it->second < _cells.size() ? _cells[it->second] : std::string();
    return true;
}

}  // namespace Qirv::Csv::Loader
