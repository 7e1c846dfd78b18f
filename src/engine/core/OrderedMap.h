/*
 * Stores pairs in a vector in the order they were added, beside a hash index that maps a key to
 * its position in that vector. Lookups go through the index and iteration walks the vector, so the
 * two must change together: an insert extends both, and an erase rebuilds the index.
 */
#pragma once
// A map that remembers insertion order, for records whose written form
// must keep the order in which entries were added.

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }

    bool contains(const K& key) const { return _index.count(key) != 0; }

    V* find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    /// The value for `key`, inserted at the end when absent.
    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        // The size before the append is the position the new entry will take: with two entries
        // stored, the new key is indexed at 2. Appending first would make this one too high. A
        // later insert may move the vector's storage, so don't keep the returned reference across
        // one.
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }
    V& at(const K& key) {
        if (V* v = find(key)) return *v;
        throw std::out_of_range("OrderedMap: no such key");
    }
    const V& at(const K& key) const {
        if (const V* v = find(key)) return *v;
        throw std::out_of_range("OrderedMap: no such key");
    }

    /// Sets `key` to `value`, keeping its place when it exists.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    bool erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        _entries.erase(_entries.begin() + ptrdiff_t(it->second));
        // Entries behind the erased one move down by one, so their stored positions are stale:
        // erasing b from a, b, c moves c from 2 to 1. An erase therefore costs time in proportion
        // to the whole map.
        _index.clear();
        for (size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
        return true;
    }

    // The index is not checked, so `i` must be below size(). Change only `second` through this
    // reference, because the index still holds the old key.
    value_type& entry(size_t i) { return _entries[i]; }
    const value_type& entry(size_t i) const { return _entries[i]; }

private:
    std::vector<value_type> _entries;
    std::unordered_map<K, size_t> _index;
};

}  // namespace engine
