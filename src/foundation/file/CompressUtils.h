#pragma once
// zlib compression of byte buffers (one zlib stream, deflate inside).

#include <cstddef>
#include <cstdint>
#include <vector>

class CompressUtils {
public:
    /// The most bytes Decompress gives back; a stream that would give more is refused.
    static constexpr size_t kMaxOutput = 64u << 20;

    static void Compress(const std::vector<uint8_t>& data_in, std::vector<uint8_t>& data_out);
    /// The inverse of Compress. False, with `data_out` empty, for data that
    /// is no complete zlib stream or would unpack beyond kMaxOutput.
    static bool Decompress(const std::vector<uint8_t>& data_in, std::vector<uint8_t>& data_out);
};
