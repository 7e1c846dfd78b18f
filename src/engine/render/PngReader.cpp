/*
 * Turns the bytes of a PNG into RGBA pixels. The chunk walk gathers the header, palette,
 * transparency and compressed data, and refuses what it cannot read before the pixel buffers are
 * made. Then a single pass inflates a row, undoes its filter against the row above and widens it
 * to four channels, so rows must be taken from the top down. The caller's image is written at the
 * very end, so a failed decode leaves it as it was.
 */
#include "engine/render/PngReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <zlib.h>

namespace engine {
namespace {

// PNG stores its numbers high byte first. The casts come before the shifts because a plain byte
// would become a signed int, and a high byte of 128 or more shifted by 24 does not fit one.
uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// The neighbour (left a, above b, upper-left c) nearest to a + b - c; ties
// go to a, then b. The distances are written out so that no sum is formed twice.
int Paeth(int a, int b, int c) {
    // With p = a + b - c, the distance from p to a is |b - c| and to b is |a - c|. For a = 10, b =
    // 20, c = 15 they are 5, 5 and 0, so c is chosen.
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, platform::Image& out, std::string& error) {
    static const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    uint32_t width = 0, height = 0;
    int depth = 0, colorType = -1, interlace = 0;
    std::vector<uint8_t> idat, palette, trns;
    size_t pos = 8;
    bool ended = false;
    // Twelve bytes are the least a chunk takes: length, type and a closing checksum of four each.
    // This test also keeps the subtraction in the length check below from wrapping under zero.
    while (pos + 12 <= size && !ended) {
        uint32_t len = Be32(data + pos);
        const uint8_t* type = data + pos + 4;
        const uint8_t* body = data + pos + 8;
        if (len > size - pos - 12) {
            error = "truncated PNG chunk";
            return false;
        }
        if (!std::memcmp(type, "IHDR", 4) && len >= 13) {
            width = Be32(body);
            height = Be32(body + 4);
            depth = body[8];
            colorType = body[9];
            interlace = body[12];
        } else if (!std::memcmp(type, "PLTE", 4)) {
            palette.assign(body, body + len);
        } else if (!std::memcmp(type, "tRNS", 4)) {
            trns.assign(body, body + len);
        } else if (!std::memcmp(type, "IDAT", 4)) {
            // The compressed stream may be cut between chunks at any byte, so the pieces are
            // joined in file order before inflating.
            idat.insert(idat.end(), body, body + len);
        } else if (!std::memcmp(type, "IEND", 4)) {
            ended = true;
        }
        // A 13-byte header chunk at 8 takes 25 bytes, so the next one starts at 33.
        pos += 12 + len;
    }
    // A file without a header chunk ends here too, its size still zero. The upper limit holds the
    // RGBA buffer to 2^30 bytes and lets both sides fit an int.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) {
        error = "PNG has no usable size";
        return false;
    }
    // At 8 bits a channel is one byte, which is why the channel count below can serve as the bytes
    // per pixel.
    if (depth != 8 || interlace != 0) {
        error = "only 8-bit, non-interlaced PNG images are read";
        return false;
    }
    int channels = 0;
    // Type 3 has one channel because its byte is an index into the palette; type 4 is grey
    // followed by alpha.
    switch (colorType) {
        case 0:
            channels = 1;
            break;
        case 2:
            channels = 3;
            break;
        case 3:
            channels = 1;
            break;
        case 4:
            channels = 2;
            break;
        case 6:
            channels = 4;
            break;
        default:
            error = "unknown PNG colour type";
            return false;
    }
    const size_t stride = size_t(width) * channels;
    const size_t bpp = size_t(channels);
    // Rows are inflated one at a time into a pair of row buffers (this row
    // and the one above, zero before the first), so only the finished
    // pixels take a whole image's worth of memory.
    std::vector<uint8_t> rows(2 * (stride + 1), 0);
    // Starting at 255 makes pixels opaque where the colour type brings no alpha, and leaves a
    // palette index beyond the palette white.
    std::vector<uint8_t> rgba(size_t(width) * height * 4, 255);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        error = "cannot start inflating PNG image data";
        return false;
    }
    // Declared once inflateInit has succeeded, so that each return below frees the zlib state.
    struct End {
        z_stream& z;
        ~End() { inflateEnd(&z); }
    } end{z};
    z.next_in = idat.data();
    z.avail_in = uInt(idat.size());
    // Succeeds when exactly `size` bytes were produced. A stream that ends early leaves room in
    // the buffer, and input that runs out makes inflate return something other than Z_OK; both
    // count as failure.
    auto inflateInto = [&z](uint8_t* to, size_t size) {
        z.next_out = to;
        z.avail_out = uInt(size);
        while (z.avail_out > 0) {
            const int result = inflate(&z, Z_NO_FLUSH);
            if (result == Z_STREAM_END) break;
            if (result != Z_OK) return false;
        }
        return z.avail_out == 0;
    };
    for (uint32_t y = 0; y < height; ++y) {
        // The two buffers swap roles by the parity of y. Row 0 goes into the first while the
        // second, still zero, stands in for the row above.
        uint8_t* row = rows.data() + (y % 2) * (stride + 1);
        uint8_t* px = row + 1;
        const uint8_t* up = rows.data() + ((y + 1) % 2) * (stride + 1) + 1;
        if (!inflateInto(row, stride + 1)) {
            error = "damaged PNG image data";
            return false;
        }
        // Undo the row's filter against the row above (already undone). The
        // bytes of the first pixel have no left neighbour.
        const size_t lead = std::min(bpp, stride);
        switch (row[0]) {
            case 0:
                break;
            case 1:
                // Runs left to right, since the left neighbour must already be undone. With one
                // byte per pixel, 10, 5, 5 becomes 10, 15, 20; sums wrap at 256, so 200 + 100
                // gives 44.
                for (size_t i = bpp; i < stride; ++i) px[i] = uint8_t(px[i] + px[i - bpp]);
                break;
            case 2:
                for (size_t i = 0; i < stride; ++i) px[i] = uint8_t(px[i] + up[i]);
                break;
            case 3:
                for (size_t i = 0; i < lead; ++i) px[i] = uint8_t(px[i] + up[i] / 2);
                // The two neighbours are added as ints, so their sum does not wrap before it is
                // halved: 200 and 100 give 150.
                for (size_t i = bpp; i < stride; ++i) px[i] = uint8_t(px[i] + (px[i - bpp] + up[i]) / 2);
                break;
            case 4:
                // With no left neighbour the predictor is the byte above.
                for (size_t i = 0; i < lead; ++i) px[i] = uint8_t(px[i] + up[i]);
                for (size_t i = bpp; i < stride; ++i) px[i] = uint8_t(px[i] + Paeth(px[i - bpp], up[i], up[i - bpp]));
                break;
            default:
                error = "damaged PNG row filter";
                return false;
        }
        uint8_t* dst = rgba.data() + size_t(y) * width * 4;
        const uint8_t* src = px;
        switch (colorType) {
            case 6:
                std::memcpy(dst, src, stride);
                break;
            case 2:
                for (uint32_t x = 0; x < width; ++x, dst += 4, src += 3)
                    dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
                break;
            case 0:
                for (uint32_t x = 0; x < width; ++x, dst += 4, ++src) {
                    dst[0] = dst[1] = dst[2] = src[0];
                    // The transparent grey level is stored in two bytes, high byte first, so an
                    // 8-bit level is in the second.
                    if (trns.size() >= 2 && src[0] == trns[1]) dst[3] = 0;
                }
                break;
            case 3:
                for (uint32_t x = 0; x < width; ++x, dst += 4, ++src) {
                    const size_t i = src[0];
                    if (i * 3 + 2 < palette.size())
                        dst[0] = palette[i * 3], dst[1] = palette[i * 3 + 1], dst[2] = palette[i * 3 + 2];
                    // The transparency table may be shorter than the palette; entries past its end
                    // are opaque.
                    dst[3] = i < trns.size() ? trns[i] : 255;
                }
                break;
            case 4:
                for (uint32_t x = 0; x < width; ++x, dst += 4, src += 2) {
                    dst[0] = dst[1] = dst[2] = src[0];
                    dst[3] = src[1];
                }
                break;
        }
    }
    // The stream must end here, its checksum sound, with nothing left over.
    uint8_t spare = 0;
    z.next_out = &spare;
    z.avail_out = 1;
    // A surplus byte of output would land in `spare` and bring avail_out to 0. If the last row
    // already reached the end of the stream, inflate reports Z_STREAM_END again.
    if (inflate(&z, Z_FINISH) != Z_STREAM_END || z.avail_out != 1) {
        error = "damaged PNG image data";
        return false;
    }
    out.width = int(width);
    out.height = int(height);
    out.rgba = std::move(rgba);
    return true;
}

bool ReadPng(const std::string& path, platform::Image& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    // A failed tellg gives -1, which is treated like an empty file; DecodePng then refuses it for
    // having no signature.
    std::vector<uint8_t> bytes(length > 0 ? size_t(length) : 0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
        error = "cannot read " + path;
        return false;
    }
    if (!DecodePng(bytes.data(), bytes.size(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
