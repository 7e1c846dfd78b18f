#pragma once
// Table: one compact table of rows, read from a CSV file. The first line
// that is neither blank nor a "#" comment names the columns; every later
// such line is a row. A field may be quoted ("a, b") with "" standing for
// one quote. Each row remembers its line, so a mistake names file and line.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tables {

/// A mistake in a table, reported as "FILE:LINE: message".
class TableError : public std::runtime_error {
public:
    TableError(const std::string& file, int line, const std::string& message);
    const std::string& File() const { return _file; }
    int Line() const { return _line; }

private:
    std::string _file;
    int _line;
};

/// The file name and the column positions, shared by every row of a table.
struct Header {
    std::string file;
    int line = 0;
    std::map<std::string, std::size_t> columns;
};

class Row {
public:
    Row(std::shared_ptr<const Header> header, int line, std::vector<std::string> cells)
        : _header(std::move(header)), _line(line), _cells(std::move(cells)) {}

    int Line() const { return _line; }
    const std::string& File() const { return _header->file; }
    bool Has(const std::string& column) const;
    /// The cell of a column; an error when the table has no such column.
    const std::string& Text(const std::string& column) const;
    /// The cell, or `fallback` when the column is absent or the cell empty.
    std::string Text(const std::string& column, const std::string& fallback) const;
    int Int(const std::string& column) const;
    int Int(const std::string& column, int fallback) const;
    double Number(const std::string& column) const;
    double Number(const std::string& column, double fallback) const;
    bool Bool(const std::string& column, bool fallback) const;
    /// The cell split at blanks ("a b c"); empty for an empty cell.
    std::vector<std::string> Words(const std::string& column) const;
    /// The cell when it is one of `allowed`, else an error naming them.
    const std::string& OneOf(const std::string& column, const std::vector<std::string>& allowed) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::shared_ptr<const Header> _header;
    int _line;
    std::vector<std::string> _cells;
};

class Table {
public:
    /// Parses `text`; `file` is the name used in errors.
    static Table Parse(const std::string& file, const std::string& text);
    static Table Read(const std::string& path, const std::string& file);

    const std::string& File() const { return _header->file; }
    const std::vector<Row>& Rows() const { return _rows; }
    /// Errors when a column the table must have is missing.
    void Require(const std::vector<std::string>& columns) const;

private:
    std::shared_ptr<Header> _header;
    std::vector<Row> _rows;
};

}  // namespace tables
