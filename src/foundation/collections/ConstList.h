#pragma once
// ConstList: a list with a read-only flag. Owners hand it out as a snapshot
// (the live units of a team, a sorted view, a group's members) and mark it
// locked; readers index and count it like any list. The flag is a note to
// readers, not a guard: the battle's sorted views reorder a locked
// snapshot in place, so no change is refused. Writers bracket their
// changes with Unlock and Lock all the same.

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

template <class T>
class ConstList {
public:
    using iterator = typename std::vector<T>::const_iterator;

    ConstList() = default;

    /// Out-of-range positions throw std::out_of_range.
    const T& operator[](int index) const { return _items.at(Position(index)); }
    const T& Item(int index) const { return _items.at(Position(index)); }
    void SetItem(int index, T item) { _items.at(Position(index)) = std::move(item); }

    int Count() const { return int(_items.size()); }
    bool IsReadOnly() const { return _readonly; }
    bool CanModify() const { return !_readonly; }
    void Lock() { _readonly = true; }
    void Unlock() { _readonly = false; }

    void Add(T item) { _items.push_back(std::move(item)); }
    void Clear() { _items.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        auto it = std::find(_items.begin(), _items.end(), item);
        return it == _items.end() ? -1 : int(it - _items.begin());
    }
    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("ConstList::Insert");
        _items.insert(_items.begin() + index, std::move(item));
    }
    bool Remove(const T& item) {
        int i = IndexOf(item);
        if (i < 0) return false;
        _items.erase(_items.begin() + i);
        return true;
    }
    void RemoveAt(int index) {
        (void)_items.at(Position(index));
        _items.erase(_items.begin() + index);
    }
    /// Copies the items into `array` from `arrayIndex` on; throws when they do not fit.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || size_t(arrayIndex) + _items.size() > array.size())
            throw std::out_of_range("ConstList::CopyTo");
        std::copy(_items.begin(), _items.end(), array.begin() + arrayIndex);
    }
    /// Replaces the content with `items`, in their order.
    template <class Range>
    void CopyFrom(const Range& items) {
        std::vector<T> fresh(std::begin(items), std::end(items));
        _items = std::move(fresh);
    }
    std::vector<T> ToArray() const { return _items; }
    std::vector<T> ToList() const { return _items; }

    iterator begin() const { return _items.begin(); }
    iterator end() const { return _items.end(); }

private:
    static size_t Position(int index) {
        return index < 0 ? size_t(-1) : size_t(index);  // a negative index is out of range
    }

    std::vector<T> _items;
    bool _readonly = true;
};
