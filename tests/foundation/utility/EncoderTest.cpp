/*
 * Round-trips text through the packer, fills its dictionary, and feeds the reader input that it
 * must refuse or decode within a bound. The random tests use fixed seeds, so a failure repeats
 * with the same data.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/utility/Encoder.h"

using Qirv::Utility::Encoder;
using Qirv::Utility::EncoderError;

TEST(Encoder, RoundTripsTextIncludingUtf8) {
    std::string repetitive;
    // Each entry is 26 bytes, 78,000 in all, so the size check below wants a packed form under
    // 19,500.
    for (int i = 0; i < 3000; ++i) repetitive += "{\"Card.Caldor\":{\"Lvl\":" + std::to_string(i % 7) + "}},";
    std::string everyByte;
    // These bytes in a row are not valid UTF-8, so the round trip must hold byte for byte.
    for (int i = 1; i < 256; ++i) everyByte += char(i);
    for (const std::string& text : {std::string(""), std::string("a"), std::string("aaaaaaaaaaaaaaaaaaaaa"),
                                    std::string("\u0633\u0644\u0627\u0645 caf\u00e9"), repetitive, everyByte}) {
        std::string packed = Encoder::Write(text);
        EXPECT_EQ(Encoder::Read(packed), text) << text.substr(0, 40);
    }
    EXPECT_LT(Encoder::Write(repetitive).size(), repetitive.size() / 4) << "repeats are packed";
}

TEST(Encoder, FillsTheWholeDictionaryAndGoesOn) {
    std::mt19937 rng(3);
    std::string noise;
    for (int i = 0; i < 400000; ++i) noise += char('a' + rng() % 20);
    EXPECT_EQ(Encoder::Read(Encoder::Write(noise)), noise);
}

TEST(Encoder, RefusesFormsItDidNotWrite) {
    EXPECT_THROW(Encoder::Read(""), EncoderError);
    EXPECT_THROW(Encoder::Read("abc"), EncoderError) << "odd length";
    std::string packed = Encoder::Write("hello hello hello");
    std::mt19937 rng(11);
    for (int i = 0; i < 3000; ++i) {
        // The length is even, from 2 to 128, so the odd-length check cannot be what refuses it.
        std::string junk(2 * (1 + rng() % 64), '\0');
        for (char& c : junk) c = char(rng());
        try {
            std::string out = Encoder::Read(junk);
            EXPECT_LE(out.size(), Encoder::kMaxText);
        } catch (const EncoderError&) {}
    }
    // A form whose codes keep naming the newest phrase would grow without end.
    std::string growing;
    // Writes one code as two bytes, high byte first, shifted by an amount taken from the count.
    // For 65000 the shift is 1648 + 31 = 1679, so 'a' (97) becomes 1776, bytes 06 F0; larger sums
    // wrap at 16 bits.
    auto put = [&](uint16_t code, size_t count) {
        uint16_t v = uint16_t(code + uint16_t(count % 7919 + 31));
        growing += char(v >> 8);
        growing += char(v & 0xFF);
    };
    // Decoded in full, the phrases would be 1, 2, 3 up to 65000 letters long, about 2.1 billion in
    // all from 130,000 bytes.
    const size_t count = 65000;
    // Written back to front: the first code read is the last one here.
    for (size_t i = count - 1; i >= 1; --i) put(uint16_t(256 + i - 1), count);
    put('a', count);
    EXPECT_THROW(Encoder::Read(growing), EncoderError) << "output is bounded";
}
