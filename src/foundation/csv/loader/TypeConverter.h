#pragma once
// Converting CSV cells to field values and back: the reader's standard
// converters, one a type, and the factory that picks one for a field type.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/TypeInfo.h"

namespace Qirv::Csv::Loader {

/// A cell whose text does not convert to its field's type.
class CsvConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TypeConverter {
public:
    virtual ~TypeConverter() = default;
    /// Stores the cell's value in `field` (of `type`); false when the cell
    /// gives no value. Throws CsvConversionError for text it cannot read.
    virtual bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const = 0;
    virtual std::string ConvertToString(const void* field, const engine::TypeInfo* type) const = 0;
};

class BooleanConverter : public TypeConverter {
public:
    bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const override;
    std::string ConvertToString(const void* field, const engine::TypeInfo* type) const override;
};
class DoubleConverter : public TypeConverter {
public:
    bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const override;
    std::string ConvertToString(const void* field, const engine::TypeInfo* type) const override;
};
class SingleConverter : public DoubleConverter {};
class Int32Converter : public TypeConverter {
public:
    bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const override;
    std::string ConvertToString(const void* field, const engine::TypeInfo* type) const override;
};
class Int64Converter : public Int32Converter {};
class StringConverter : public TypeConverter {
public:
    bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const override;
    std::string ConvertToString(const void* field, const engine::TypeInfo* type) const override;
};
/// Member names (any letter case) or numbers.
class EnumConverter : public TypeConverter {
public:
    bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const override;
    std::string ConvertToString(const void* field, const engine::TypeInfo* type) const override;
};

/// The converter of each field type. Types without one of their own use the
/// standard converter of their kind.
class TypeConverterFactory {
public:
    void AddConverter(const engine::TypeInfo* type, std::shared_ptr<const TypeConverter> converter);
    /// Null when nothing converts this type.
    std::shared_ptr<const TypeConverter> GetConverter(const engine::TypeInfo* type) const;
    /// The standard enumeration converter, shared by every enumeration without its own.
    static const std::shared_ptr<const TypeConverter>& StandardEnum();

    /// The one factory the loader uses.
    static TypeConverterFactory& Shared();

private:
    std::unordered_map<const engine::TypeInfo*, std::shared_ptr<const TypeConverter>> _byType;
};

}  // namespace Qirv::Csv::Loader
