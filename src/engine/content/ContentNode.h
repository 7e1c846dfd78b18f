#pragma once
// ContentNode: one value of a parsed content file, independent of the YAML
// library that read it. A file is read once into a tree of these; loaders
// compile the tree into build plans and values and then drop it, so no
// instantiation ever walks text. Every node knows its file and line, which
// is how a mistake found later is still reported where it was written.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ContentNode {
    enum class Type : unsigned char { Null, Scalar, Sequence, Mapping };

    Type type = Type::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string text;                // a scalar's text
    bool quoted = false;             // the scalar was written in quotes
    std::vector<ContentNode> items;  // sequence items, or mapping values
    std::vector<std::string> keys;   // mapping keys, beside their values in `items`
    std::vector<int> keyLines;

    bool IsNull() const { return type == Type::Null; }
    bool IsScalar() const { return type == Type::Scalar; }
    bool IsSequence() const { return type == Type::Sequence; }
    bool IsMapping() const { return type == Type::Mapping; }
    size_t size() const { return items.size(); }

    /// The value under `key` in a mapping, or null when absent.
    const ContentNode* Get(std::string_view key) const {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return &items[i];
        return nullptr;
    }
    static ContentNode Scalar(std::string text, const ContentNode& at) {
        ContentNode n = Made(Type::Scalar, at);
        n.text = std::move(text);
        return n;
    }
    static ContentNode Mapping(const ContentNode& at) { return Made(Type::Mapping, at); }
    static ContentNode Sequence(const ContentNode& at) { return Made(Type::Sequence, at); }
    void Add(std::string key, ContentNode value) {
        keys.push_back(std::move(key));
        keyLines.push_back(value.line);
        items.push_back(std::move(value));
    }

private:
    // A node of `kind` reported at the place of `at`.
    static ContentNode Made(Type kind, const ContentNode& at) {
        ContentNode n;
        n.type = kind;
        n.line = at.line;
        n.file = at.file;
        return n;
    }
};

}  // namespace engine
