#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

/// The player's records by id, in the order they were first stored. Each
/// entry keeps its record's type, so the whole dictionary can be written
/// as the local save and a typed lookup can tell a record of another kind.
class PlayerData {
public:
    struct Entry {
        std::shared_ptr<void> record;  // points at the most derived object
        const engine::TypeInfo* type = nullptr;
    };

    /// Stores or replaces the entry; a null record is kept as a null entry.
    template <class T>
    void Set(const std::string& id, std::shared_ptr<T> record) {
        Entry e;
        e.type = engine::TypeOf<T>();
        if (record) {
            void* most = record.get();
            if constexpr (std::is_polymorphic_v<T>) {
                if (const engine::TypeInfo* dyn = engine::FindType(std::type_index(typeid(*record)))) e.type = dyn;
                most = dynamic_cast<void*>(record.get());
            }
            e.record = std::shared_ptr<void>(record, most);
        }
        _entries.set(id, std::move(e));
    }

    /// The entry as a T, or null when it is absent, null or of another kind.
    template <class T>
    std::shared_ptr<T> Get(const std::string& id) const {
        const Entry* e = _entries.find(id);
        if (!e || !e->record || !e->type) return nullptr;
        const engine::TypeInfo* want = engine::TypeOf<T>();
        if (e->type == want) return std::static_pointer_cast<T>(e->record);
        if (!e->type->IsA(want)) return nullptr;
        void* asT = e->type->ToDeclaring(e->record.get(), want);
        return std::shared_ptr<T>(e->record, static_cast<T*>(asT));
    }

    bool Contains(const std::string& id) const { return _entries.contains(id); }
    void Destroy(const std::string& id) { _entries.erase(id); }
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }
    const engine::OrderedMap<std::string, Entry>& Entries() const { return _entries; }

    /// Loading from the back end is not available: reports failure at once.
    template <class F>
    void LoadAsync(const std::string& /*loginId*/, F&& callBack) {
        callBack(false);
    }

    /// One compact JSON object of every entry, in order.
    std::string ToJson() const;

private:
    engine::OrderedMap<std::string, Entry> _entries;
};
