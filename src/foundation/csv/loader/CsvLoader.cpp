/*
 * Turns CSV text into records whose types are known only at run time, through their TypeInfo. The
 * loading routes share ReadRows, which makes a record for each data row and hands it to a
 * callback; the callback fills the fields through ReadCell and decides where the record is stored.
 * The routes differ in where the text comes from, whether private fields are filled, and how a row
 * gets its key.
 */
#include "foundation/csv/loader/CsvLoader.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "foundation/csv/loader/Converter.h"
#include "foundation/csv/loader/CsvLoaderUtils.h"
#include "foundation/csv/loader/CsvReader.h"

using engine::FieldInfo;
using engine::Kind;
using engine::TypeInfo;

namespace Qirv::Csv::Loader {
namespace {

// Held inside a function so that it is constructed on first use, even when that use comes from
// another static's initialization.
CsvLoader::LoadFileFunction& LoadFunction() {
    static CsvLoader::LoadFileFunction function;
    return function;
}

bool& Registered() {
    static bool registered = false;
    return registered;
}

// A shared_ptr<void> cannot know how to delete its object, so the type's own destroy function is
// kept as the deleter and travels with each copy.
std::shared_ptr<void> Create(const TypeInfo* type) {
    if (!type->create) throw std::invalid_argument(type->name + " cannot be made without arguments");
    void* raw = type->create();
    auto destroy = type->destroy;
    return std::shared_ptr<void>(raw, [destroy](void* p) { destroy(p); });
}

/// Each field with the pointer to reach it, own fields first.
void EachField(void* record, const TypeInfo* type, bool publicOnly,
               const std::function<void(const FieldInfo&, void*)>& fn) {
    type->ForEachField(record, [&](const FieldInfo& f, void* at) {
        if (!publicOnly || f.IsPublic()) fn(f, at);
    });
}

/// Reads one cell into a field; true when it gave a value.
bool ReadCell(const CsvReader& reader, const FieldInfo& f, void* at, const std::string& column) {
    auto& factory = TypeConverterFactory::Shared();
    // An enum type still on the standard converter gets its own BaseEnumConverter at the first
    // cell read, so that an empty cell gives zero. A converter registered specially for the type
    // is left in place.
    if (f.type->kind == Kind::Enum && factory.GetConverter(f.type) == TypeConverterFactory::StandardEnum())
        factory.AddConverter(f.type, std::make_shared<Converter::BaseEnumConverter>(f.type));
    std::string cell;
    // A column absent from the table leaves the field as the record's constructor set it.
    if (!reader.TryGetField(column, cell)) return false;
    auto converter = factory.GetConverter(f.type);
    if (!converter) return false;
    try {
        return converter->ConvertFromString(cell, at, f.type);
    } catch (const CsvConversionError& e) {
        engine::log::Info("Csv", "Row {} column {}: {}", reader.Row(), column, e.what());
        return false;
    }
}

/// The records of every row that is not skipped.
void ReadRows(const std::string& text, const TypeInfo* type,
              const std::function<void(std::shared_ptr<void>, const CsvReader&, void* record)>& each) {
    CsvLoader::RegisterConverter();
    CsvReader reader(text);
    // The reader's constructor has already consumed the header line, so this loop sees data rows
    // only.
    while (reader.Read()) {
        if (reader.Row() < CsvLoader::ROWSKIPPED || reader.IsEmptyRow()) continue;
        std::shared_ptr<void> record = Create(type);
        each(record, reader, record.get());
    }
}

std::optional<std::string> OpenText(const std::string& path) {
    int length = 0;
    if (LoadFunction()) return CsvLoader::ReadCSVResource(path, LoadFunction(), length);
    return CsvLoader::ReadCSVResource(path, length);
}

}  // namespace

void CsvLoader::SetLoadFileFunction(LoadFileFunction function) { LoadFunction() = std::move(function); }

void CsvLoader::RegisterConverter() {
    // ReadRows calls this for each table; without the flag, a converter registered later for one
    // of these types would be replaced at the next load.
    if (Registered()) return;
    Registered() = true;
    auto& f = TypeConverterFactory::Shared();
    f.AddConverter(engine::TypeOf<bool>(), std::make_shared<Converter::BaseBoolConverter>());
    f.AddConverter(engine::TypeOf<double>(), std::make_shared<Converter::BaseDoubleConverter>());
    f.AddConverter(engine::TypeOf<float>(), std::make_shared<Converter::BaseFloatConverter>());
    f.AddConverter(engine::TypeOf<int32_t>(), std::make_shared<Converter::BaseInt32Converter>());
    f.AddConverter(engine::TypeOf<int64_t>(), std::make_shared<Converter::BaseLongConverter>());
    f.AddConverter(engine::TypeOf<std::string>(), std::make_shared<Converter::BaseStringConverter>());
}

std::optional<std::string> CsvLoader::ReadCSVResource(const std::string& path, int& length) {
    length = 0;
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    length = int(asset->Text().size());
    return asset->Text();
}

std::optional<std::string> CsvLoader::ReadCSVResource(const std::string& path, const LoadFileFunction& function,
                                                      int& length) {
    length = 0;
    std::optional<std::string> text = function ? function(path) : std::nullopt;
    // Empty text counts as absent here, whereas the resource overload returns an empty asset's
    // text as it is.
    if (!text || text->empty()) return std::nullopt;
    length = int(text->size());
    return text;
}

void CsvLoader::LoadSingleCSV(const std::vector<std::string>& filePaths, RecordList& storage, RecordMap& storageMap,
                              const TypeInfo* clazzType) {
    // The files share one list and one map, so the first row of a key wins across files too: an
    // earlier path takes precedence over a later one.
    for (const std::string& path : filePaths) LoadSingleCSV(path, storage, storageMap, clazzType);
}

void CsvLoader::LoadSingleCSV(const std::string& filePath, RecordList& storage, RecordMap& storageMap,
                              const TypeInfo* clazzType) {
    std::optional<std::string> text = OpenText(filePath);
    if (!text) {
        engine::log::Info("Csv", "Error: Cannot load {}", filePath);
        return;
    }
    const TypeInfo* baseCsv = engine::TypeOf<Database::BaseCsv>();
    ReadRows(*text, clazzType, [&](std::shared_ptr<void> record, const CsvReader& reader, void* self) {
        // Stays unset unless a string field marked as key received a value. If several fields
        // qualify, the one visited last supplies the key.
        std::optional<std::string> key;
        EachField(self, clazzType, false, [&](const FieldInfo& f, void* at) {
            if (ReadCell(reader, f, at, CsvLoaderUtils::GetHeaderName(f)) && CsvLoaderUtils::IsKey(f) &&
                f.type->kind == Kind::String)
                key = *static_cast<std::string*>(at);
        });
        if (key && clazzType->IsA(baseCsv)) {
            if (storageMap.contains(*key)) {
                engine::log::Info("Csv", "Key already existed: {}", *key);
            } else {
                // The base part may lie at another address than the record itself, hence
                // ToDeclaring. The map's pointer shares ownership with the list's, so the record
                // lives until both let go and is destroyed as its full type.
                auto* asBase = static_cast<Database::BaseCsv*>(clazzType->ToDeclaring(self, baseCsv));
                storageMap.set(*key, std::shared_ptr<Database::BaseCsv>(record, asBase));
            }
        }
        // Runs for duplicates and rows without a key as well: ids a, b, a give three list entries
        // but two map entries.
        storage.push_back(record);
    });
}

// Does the work of the LoadSingleCSV template without knowing T: add casts and appends each
// record, and size is asked only after the last row. The text comes straight from the resources,
// not through the load function.
void CsvLoader::LoadTyped(const std::string& filePath, const TypeInfo* type,
                          const std::function<void(std::shared_ptr<void>)>& add, const std::function<size_t()>& size) {
    int length = 0;
    std::optional<std::string> text = ReadCSVResource(filePath, length);
    if (!text) {
        engine::log::Info("Csv", "Error: Cannot load {}", filePath);
        return;
    }
    ReadRows(*text, type, [&](std::shared_ptr<void> record, const CsvReader& reader, void* self) {
        EachField(self, type, true,
                  [&](const FieldInfo& f, void* at) { ReadCell(reader, f, at, CsvLoaderUtils::GetHeaderName(f)); });
        add(record);
    });
    // The size of the whole list, rows of earlier loads included.
    engine::log::Info("Csv", "Finish load file: {}, size: {}", filePath, size());
}

void CsvLoader::LoadFromString(std::string_view source, const TypeInfo* type,
                               const std::function<void(const std::string&, std::shared_ptr<void>)>& put) {
    if (source.empty()) {
        engine::log::Info("Csv", "Error: Source is empty");
        return;
    }
    // The reader owns its text, so the view is copied.
    ReadRows(std::string(source), type, [&](std::shared_ptr<void> record, const CsvReader& reader, void* self) {
        std::string key;
        EachField(self, type, true, [&](const FieldInfo& f, void* at) {
            std::string column = CsvLoaderUtils::GetHeaderName(f);
            // The key is found by the column name "id", not by a key mark. A row that yields none
            // is put under the empty string.
            if (ReadCell(reader, f, at, column) && column == "id" && f.type->kind == Kind::String)
                key = *static_cast<std::string*>(at);
        });
        put(key, record);
    });
}

}  // namespace Qirv::Csv::Loader
