/*
 * Packs and unpacks whole buffers with zlib. Compress throws on failure, whereas Decompress
 * returns false. Both resize or clear the output before reading the input, so the two must be
 * different vectors.
 */
#include "foundation/file/CompressUtils.h"

#include <zlib.h>

#include <stdexcept>

void CompressUtils::Compress(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    // The worst-case size, so compress2 has room; it then sets size to the bytes really used.
    uLongf size = compressBound(uLong(in.size()));
    out.resize(size);
    if (compress2(out.data(), &size, in.data(), uLong(in.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    out.resize(size);
}

bool CompressUtils::Decompress(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    out.clear();
    z_stream s{};
    if (inflateInit(&s) != Z_OK) return false;
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = uInt(in.size());
    uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        s.next_out = chunk;
        s.avail_out = sizeof chunk;
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        size_t produced = sizeof chunk - s.avail_out;
        // Tested before the chunk is appended, so the output never grows past the limit.
        if (out.size() + produced > kMaxOutput) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_OK && produced == 0 && s.avail_in == 0) {
            rc = Z_BUF_ERROR;  // the stream stops before its end
            break;
        }
    }
    // Each way out of the loop comes through here, which frees the inflate state.
    inflateEnd(&s);
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}
