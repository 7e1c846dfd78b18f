// vellmark-tables DATA_DIR OUT_DIR LIST
// Expands the tables of DATA_DIR into OUT_DIR and writes the shipped paths,
// one a line, to LIST. A file whose text is unchanged is not touched, so
// what depends on it is not rebuilt. A mistake prints "FILE:LINE: message"
// and fails the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Expander.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteIfChanged(const fs::path& p, const std::string& text) {
    if (fs::exists(p) && ReadAll(p) == text) return true;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vellmark-tables DATA_DIR OUT_DIR LIST\n";
        return 2;
    }
    const fs::path data = argv[1], out = argv[2], list = argv[3];
    tables::Expander expander;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(data, ec))
        if (entry.is_regular_file())
            expander.Add(fs::relative(entry.path(), data).generic_string(), ReadAll(entry.path()));
    if (ec) {
        std::cerr << data.string() << ": " << ec.message() << "\n";
        return 1;
    }
    try {
        std::string names;
        for (const auto& [path, text] : expander.Expand()) {
            if (!WriteIfChanged(out / path, text)) {
                std::cerr << (out / path).string() << ": cannot be written\n";
                return 1;
            }
            names += path + "\n";
        }
        if (!WriteIfChanged(list, names)) {
            std::cerr << list.string() << ": cannot be written\n";
            return 1;
        }
    } catch (const tables::TableError& e) {
        std::cerr << "content/data/" << e.what() << "\n";
        return 1;
    }
    return 0;
}
