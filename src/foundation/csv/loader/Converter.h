#pragma once
// The loader's own converters: an empty cell gives no value, so the field
// keeps the value it was constructed with.

#include "foundation/csv/loader/TypeConverter.h"

namespace Qirv::Csv::Loader::Converter {

template <class Standard>
class EmptyKeeps : public Standard {
public:
    bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const override {
        if (text.empty()) return false;
        return Standard::ConvertFromString(text, field, type);
    }
};

class BaseBoolConverter : public EmptyKeeps<BooleanConverter> {
public:
    std::string ConvertToString(const void* field, const engine::TypeInfo*) const override {
        return *static_cast<const bool*>(field) ? "TRUE" : "FALSE";
    }
};
class BaseDoubleConverter : public EmptyKeeps<DoubleConverter> {};
class BaseFloatConverter : public EmptyKeeps<SingleConverter> {};
class BaseInt32Converter : public EmptyKeeps<Int32Converter> {};
class BaseLongConverter : public EmptyKeeps<Int64Converter> {};

/// An empty cell gives "".
class BaseStringConverter : public StringConverter {};

/// Reads only: an empty cell gives the enumeration's zero value.
class BaseEnumConverter : public EnumConverter {
public:
    explicit BaseEnumConverter(const engine::TypeInfo* enumType) : _enumType(enumType) {}
    bool ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const override {
        if (text.empty()) {
            type->SetInt(field, 0);
            return true;
        }
        return EnumConverter::ConvertFromString(text, field, type);
    }
    std::string ConvertToString(const void*, const engine::TypeInfo*) const override {
        throw CsvConversionError("enumerations are only read");
    }
    const engine::TypeInfo* EnumType() const { return _enumType; }

private:
    const engine::TypeInfo* _enumType;
};

}  // namespace Qirv::Csv::Loader::Converter
