#include "engine/core/Handle.h"

#include <vector>

namespace engine {
namespace detail {
constinit HandleEntry* g_handleEntries = nullptr;
constinit size_t g_handleEntryCount = 0;
}  // namespace detail

namespace {

using Entry = detail::HandleEntry;

struct Table {
    std::vector<Entry> entries{1};  // slot 0 stands for "never set"
    std::vector<uint32_t> free;
};

// Never destroyed: objects held in other static storage (cached assets)
// may be freed after this file's statics, and still need their slots.
Table& table() {
    static Table* t = new Table;
    return *t;
}

}  // namespace

Handle::Handle() {
    Table& t = table();
    if (!t.free.empty()) {
        _slot = t.free.back();
        t.free.pop_back();
    } else {
        _slot = uint32_t(t.entries.size());
        t.entries.push_back({});
        detail::g_handleEntries = t.entries.data();
        detail::g_handleEntryCount = t.entries.size();
    }
    Entry& e = t.entries[_slot];
    e.object = this;
    _generation = e.generation;
}

Handle::~Handle() {
    Table& t = table();
    Entry& e = t.entries[_slot];
    e.object = nullptr;
    ++e.generation;
    t.free.push_back(_slot);
}

DeadReference::DeadReference(const char* type)
    : std::runtime_error(std::string("reference to a destroyed object of type ") + type) {}

}  // namespace engine
