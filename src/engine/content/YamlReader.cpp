/*
 * Parses YAML from a file or from memory and copies the library's node tree into ContentNode. Both
 * entry points go through Parse, which turns library exceptions into a YamlError, and Convert then
 * walks the tree recursively.
 */
#include "engine/content/YamlReader.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

// Counts files that could be opened, including those that then fail to parse.
std::atomic<size_t> g_filesRead{0};

void Convert(const YAML::Node& in, const std::shared_ptr<const std::string>& file, ContentNode& out) {
    out.file = file;
    // yaml-cpp counts lines from zero, messages from one.
    out.line = in.Mark().line + 1;
    switch (in.Type()) {
        case YAML::NodeType::Scalar:
            out.type = ContentNode::Type::Scalar;
            out.text = in.Scalar();
            // yaml-cpp tags a quoted scalar "!", which keeps "5" in quotes distinguishable from a
            // bare 5.
            out.quoted = in.Tag() == "!";
            break;
        case YAML::NodeType::Sequence:
            out.type = ContentNode::Type::Sequence;
            out.items.resize(in.size());
            for (size_t i = 0; i < in.size(); ++i) Convert(in[i], file, out.items[i]);
            break;
        case YAML::NodeType::Map:
            out.type = ContentNode::Type::Mapping;
            for (auto it = in.begin(); it != in.end(); ++it) {
                ContentNode value;
                Convert(it->second, file, value);
                // A key that is not a scalar becomes an empty string, so that keys, keyLines and
                // items stay parallel.
                out.keys.push_back(it->first.IsScalar() ? it->first.Scalar() : std::string());
                out.keyLines.push_back(it->first.Mark().line + 1);
                out.items.push_back(std::move(value));
            }
            break;
        default:
            out.type = ContentNode::Type::Null;
            break;
    }
}

bool Parse(std::istream& in, const std::string& displayName, ContentNode& out, YamlError& error) {
    // One shared name serves every node of the tree.
    auto file = std::make_shared<const std::string>(displayName);
    try {
        YAML::Node root = YAML::Load(in);
        // Cleared first because Convert appends map entries to what is there.
        out = ContentNode{};
        Convert(root, file, out);
        // A node without a position has line -1 in yaml-cpp, giving 0 here.
        if (out.line <= 0) out.line = 1;
        return true;
    } catch (const YAML::Exception& e) {
        error = {e.mark.line + 1, e.msg};
        return false;
    }
}

}  // namespace

bool YamlReader::ReadFile(const std::string& path, const std::string& displayName, ContentNode& out, YamlError& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {1, "cannot be read"};
        return false;
    }
    ++g_filesRead;
    return Parse(in, displayName, out, error);
}

size_t YamlReader::FilesRead() { return g_filesRead; }

bool YamlReader::ReadText(const std::string& text, const std::string& displayName, ContentNode& out, YamlError& error) {
    std::istringstream in(text);
    return Parse(in, displayName, out, error);
}

}  // namespace engine
