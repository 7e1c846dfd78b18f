#pragma once
// Reads CSV text row by row: "," between cells, quoted cells honoured
// ("" is a quote inside one, and line breaks may stand in it), the first row
// names the columns, cells and names are trimmed of surrounding blanks.
// Malformed quoting is read as it stands rather than stopping the load.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Qirv::Csv::Loader {

class CsvReader {
public:
    /// Reads the header row at once.
    explicit CsvReader(std::string text);

    /// Moves to the next row; false at the end.
    bool Read();
    /// The current row has no text in any cell.
    bool IsEmptyRow() const;
    /// The cell of the column named `name` in the current row; false when
    /// there is no such column (a short row gives "" for its missing cells).
    bool TryGetField(std::string_view name, std::string& out) const;
    const std::vector<std::string>& Headers() const { return _headers; }
    /// The number of the current row, the first after the header being 1.
    int Row() const { return _row; }

private:
    bool NextRecord(std::vector<std::string>& cells);

    std::string _text;
    size_t _at = 0;
    std::vector<std::string> _headers;
    std::unordered_map<std::string, size_t> _columns;
    std::vector<std::string> _cells;
    int _row = 0;
};

}  // namespace Qirv::Csv::Loader
