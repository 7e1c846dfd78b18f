#pragma once
// CircleList: items in order with a cursor that walks them round and round,
// caching the item under the cursor. A unit keeps its skill rotation in
// one: it reads Top, uses that skill and calls Next. When the cursor falls
// off the list (an item was removed, or Seek went too far) the fix type
// decides where it goes. Top is a default (empty) item when there is none.

#include <cstddef>
#include <vector>

template <class T>
class CircleList {
public:
    enum class FixType { Reset = 0, Max = 1, Modulo = 2 };

    explicit CircleList(FixType fixType) : _fixType(fixType) {}

    int Count() const { return int(_items.size()); }

    /// Appends; the cached top is refreshed at the next Top.
    void Push(T item) {
        _items.push_back(std::move(item));
        _dirty = true;
    }

    /// False (and nothing changed) when index is not a position of the list.
    bool Remove(int index) {
        if (!IsValidIndex(index)) return false;
        _items.erase(_items.begin() + index);
        if (!IsValidIndex(_index)) _index = FixIndex(_index);
        Proc();
        return true;
    }

    void Clear() {
        _items.clear();
        _top = T{};
        _index = 0;
    }

    const T& Top() {
        if (_dirty && IsValidIndex(_index)) Proc();
        return _top;
    }

    /// Moves on by one, from the last item back to the first.
    void Next() {
        if (_items.empty()) return;
        int next = (_index + 1) % Count();
        if (next == _index) return;
        _index = next;
        Proc();
    }

    void Seek(int index) {
        if (index == _index) return;
        _index = IsValidIndex(index) ? index : FixIndex(index);
        Proc();
    }

    /// Where an invalid position goes. An empty list only has position 0.
    int FixIndex(int index) const {
        const int n = Count();
        if (n == 0) return 0;
        switch (_fixType) {
            case FixType::Modulo:
                return ((index % n) + n) % n;
            case FixType::Max:
                return n - 1;
            case FixType::Reset:
                break;
        }
        return 0;
    }

    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }

    /// Recomputes the cached top.
    void Proc() {
        _top = IsValidIndex(_index) ? _items[std::size_t(_index)] : T{};
        _dirty = false;
    }

    int Index() const { return _index; }
    const std::vector<T>& Items() const { return _items; }

private:
    std::vector<T> _items;
    int _index = 0;
    FixType _fixType;
    T _top{};
    bool _dirty = false;
};
