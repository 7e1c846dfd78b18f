#pragma once
// Reading YAML into ContentNode trees. This is the only place that sees the
// YAML library (it is slow to compile); everything else works on the tree.

#include <cstddef>
#include <string>

#include "engine/content/ContentNode.h"

namespace engine {

struct YamlError {
    int line = 0;
    std::string message;
};

class YamlReader {
public:
    /// Parses the file at `path`; `displayName` is the file name nodes and
    /// messages carry (the shipped relative path). False with `error`.
    static bool ReadFile(const std::string& path, const std::string& displayName, ContentNode& out, YamlError& error);
    /// Parses text held in memory (generated content, tests); not counted as a file read.
    static bool ReadText(const std::string& text, const std::string& displayName, ContentNode& out, YamlError& error);
    /// How many files have been parsed since the start of the run.
    static size_t FilesRead();
};

}  // namespace engine
