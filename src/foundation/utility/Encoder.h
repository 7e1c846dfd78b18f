#pragma once
// The codec of the on-device master-data cache files. Write pads the text,
// packs it with a dictionary coder whose codes are 16-bit units (single
// bytes stand for themselves, phrases take codes from 256 up) and scrambles
// the codes: each is offset by an amount that depends on their number, and
// their order is reversed. Read undoes it. The text is handled as bytes,
// so UTF-8 survives the round trip. The files are written and read by the
// game alone; their form is two bytes, high first, a code.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Qirv::Utility {

/// A cache form that Write did not make: a bad length, a code that names no
/// phrase yet, or more text than a cache file may hold.
class EncoderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Encoder {
public:
    /// The most text Read gives back; longer output is refused.
    static constexpr size_t kMaxText = 64u << 20;

    static std::string Write(std::string_view s);
    /// The text back; spaces at its end may differ. Throws EncoderError.
    static std::string Read(std::string_view s);
};

}  // namespace Qirv::Utility
