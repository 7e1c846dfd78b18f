#pragma once
// The errors of the JSON layer. None of them is caught inside the layer:
// they reach the caller, who tests with ContainsKey or walks Keys first
// when a read must not fail.

#include <stdexcept>
#include <string>

namespace Qirv::Json {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text holds no valid first value.
class JsonParseError : public JsonError {
public:
    using JsonError::JsonError;
};

/// A value of the wrong kind: not an object where one is needed, null
/// where a number is asked for, and so on.
class JsonTypeError : public JsonError {
public:
    using JsonError::JsonError;
};

/// A value's text does not read as the asked type.
class JsonFormatError : public JsonError {
public:
    using JsonError::JsonError;
};

/// A number outside the range of the asked type.
class JsonOverflowError : public JsonError {
public:
    using JsonError::JsonError;
};

/// A key that must be present is not.
class JsonMissingKeyError : public JsonError {
public:
    using JsonError::JsonError;
};

/// A record that cannot be written, such as one with two members of one name.
class JsonWriteError : public JsonError {
public:
    using JsonError::JsonError;
};

}  // namespace Qirv::Json
