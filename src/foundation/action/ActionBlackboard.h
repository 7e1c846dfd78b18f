#pragma once
// ActionBlackboard: the key-value store a whole task tree shares, so that
// one task can leave a result for a later one.

#include <any>
#include <functional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/OrderedMap.h"
#include "engine/core/TypeInfo.h"

namespace Qirv::Action {

class ActionBlackboard {
public:
    explicit ActionBlackboard(std::string name = "") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// Stores or replaces the value under `key`. An empty std::any stores nothing (null).
    template <class T>
    void Write(const std::string& key, T val) {
        if constexpr (std::is_same_v<std::decay_t<T>, std::any>) {
            // A value that came wrapped can only be shown by its type.
            std::string text = val.has_value() ? engine::DottedTypeName(val.type()) : "null";
            _values.set(key, Entry{std::move(val), [text] { return text; }});
        } else {
            auto text = TextOf(val);
            _values.set(key, Entry{std::any(std::move(val)), [text] { return text; }});
        }
    }
    /// The stored value, or null when the key is absent.
    const std::any* Read(const std::string& key) const {
        const Entry* e = _values.find(key);
        return e ? &e->value : nullptr;
    }
    /// The stored value as T, or null when absent or of another type.
    template <class T>
    const T* Read(const std::string& key) const {
        const std::any* v = Read(key);
        return v ? std::any_cast<T>(v) : nullptr;
    }

    /// "Blackboard: name" and one line per entry: `    { "key", "value" }`.
    std::string DumpToString() const;

private:
    struct Entry {
        std::any value;
        std::function<std::string()> text;
    };

    template <class T>
    static std::string TextOf(const T& v) {
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            return "null";
        else if constexpr (std::is_same_v<T, bool>)
            return v ? "True" : "False";
        else if constexpr (fmt::is_formattable<T>::value)
            return fmt::to_string(v);
        else
            return engine::DottedTypeName(typeid(T));
    }

    std::string _name;
    engine::OrderedMap<std::string, Entry> _values;
};

}  // namespace Qirv::Action
