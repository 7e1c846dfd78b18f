#pragma once
// Maps each row of a CSV table onto a record by column name, through the
// record type's field table. Tables come from the game's text resources,
// or from a load function when one is set. Text is UTF-8 throughout.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "foundation/csv/database/BaseCsv.h"

namespace Qirv::Csv::Loader {

class CsvLoader {
public:
    /// Data rows numbered below this are skipped.
    static constexpr int ROWSKIPPED = 1;

    /// Gives the text of a path, or nothing when there is none.
    using LoadFileFunction = std::function<std::optional<std::string>(const std::string& path)>;
    using RecordList = std::vector<std::shared_ptr<void>>;
    using RecordMap = engine::OrderedMap<std::string, std::shared_ptr<Database::BaseCsv>>;

    /// Files are read through `function` instead of the text resources (null: back to those).
    static void SetLoadFileFunction(LoadFileFunction function);
    /// Registers the converters that leave a field as constructed for an
    /// empty cell; done once, also on first use.
    static void RegisterConverter();

    static void LoadSingleCSV(const std::vector<std::string>& filePaths, RecordList& storage, RecordMap& storageMap,
                              const engine::TypeInfo* clazzType);
    /// Reads every field of the type, private ones included; appends every
    /// row to `storage` and files it under its key in `storageMap` (the first
    /// row of a key stays, a row without a key is not filed).
    static void LoadSingleCSV(const std::string& filePath, RecordList& storage, RecordMap& storageMap,
                              const engine::TypeInfo* clazzType);

    /// Reads a text resource over the public fields of T, without keys.
    template <class T>
    static void LoadSingleCSV(const std::string& filePath, std::vector<std::shared_ptr<T>>& storage) {
        LoadTyped(
            filePath, engine::TypeOf<T>(),
            [&](std::shared_ptr<void> r) { storage.push_back(std::static_pointer_cast<T>(r)); },
            [&] { return storage.size(); });
    }

    /// Reads CSV text over the public fields of T, keyed by the "id" column;
    /// a later row with the same id replaces the earlier one.
    template <class T>
    static void LoadDictFromString(std::string_view source, engine::OrderedMap<std::string, std::shared_ptr<T>>& map) {
        LoadFromString(source, engine::TypeOf<T>(), [&](const std::string& key, std::shared_ptr<void> r) {
            map.set(key, std::static_pointer_cast<T>(r));
        });
    }

    /// The text of the resource at `path` and its byte count; nothing when absent.
    static std::optional<std::string> ReadCSVResource(const std::string& path, int& length);
    /// The function's text for `path` and its byte count; nothing when it is
    /// absent or empty.
    static std::optional<std::string> ReadCSVResource(const std::string& path, const LoadFileFunction& function,
                                                      int& length);

private:
    static void LoadTyped(const std::string& filePath, const engine::TypeInfo* type,
                          const std::function<void(std::shared_ptr<void>)>& add, const std::function<size_t()>& size);
    static void LoadFromString(std::string_view source, const engine::TypeInfo* type,
                               const std::function<void(const std::string&, std::shared_ptr<void>)>& put);
};

}  // namespace Qirv::Csv::Loader
