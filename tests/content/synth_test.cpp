/*
 * Renders short scores written as text and measures the samples that come out. A score passes
 * through parse and then render, and the level test sends the audio on through encodeWav to
 * inspect the finished bytes. The checks rest on sums that can be done by hand, such as zero
 * crossings for pitch and beats for length. Faulty scores stop at parse, which must throw with the
 * line at fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Synth.h"

using namespace vm::synth;

namespace {

Audio renderText(const std::string& text) { return render(parse(text)); }

// Samples alternate left and right, so a frame's left sample sits at twice its index.
float left(const Audio& a, std::size_t frame) { return a.samples[frame * 2]; }

// A held sine with no envelope corners, so its crossings are clean.
std::string toneScore(const std::string& pitch) {
    // With no attack, decay or release the level is constant, so a crossing comes from the wave
    // alone.
    return "tempo 60\nvoice v sine a=0 d=0 s=1 r=0\nplay v " + pitch + ":1\n";
}

}  // namespace

TEST(Synth, ToneCrossesZeroAtItsFrequency) {
    struct Case {
        const char* pitch;
        double hz;
    };
    for (const Case& c : {Case{"441", 441.0}, Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.6256},
                          Case{"C#5", 554.3653}, Case{"Bb2", 116.5409}}) {
        SCOPED_TRACE(c.pitch);
        const Audio a = renderText(toneScore(c.pitch));
        ASSERT_EQ(a.frames(), 44100u);  // one beat at 60 a minute
        int crossings = 0;
        double firstAt = -1, lastAt = -1;
        for (std::size_t i = 1; i < a.frames(); ++i) {
            const float p = left(a, i - 1), q = left(a, i);
            if ((p < 0) != (q < 0)) {
                // A straight line between the two samples places the crossing: p = 0.3 and q =
                // -0.1 put it 0.75 of the way. The signs differ, so p - q is not 0.
                const double at = static_cast<double>(i - 1) + p / (p - q);  // where the line meets zero
                if (firstAt < 0) firstAt = at;
                lastAt = at;
                ++crossings;
            }
        }
        // Two crossings make a cycle and n crossings enclose n - 1 gaps. At 441 Hz the gaps are 50
        // samples, so the sum comes to 1 / 2 / (50 / 44100) = 441.
        const double measured = (crossings - 1) / 2.0 / ((lastAt - firstAt) / Audio::kRate);
        EXPECT_NEAR(measured, c.hz, c.hz * 0.001);
    }
    // 441 Hz is exactly 100 samples a cycle: a crossing every 50 samples.
    const Audio a = renderText(toneScore("441"));
    // The last sample read is 799 * 50 + 25 = 39975, well inside the 44100 rendered.
    for (std::size_t k = 1; k < 800; ++k) {
        const std::size_t i = k * 50;
        EXPECT_LE(std::abs(left(a, i)), 0.01f) << "at sample " << i;
        // A quarter cycle past a crossing the sine is at its peak, which rules out silence passing
        // the check above.
        EXPECT_GT(std::abs(left(a, i + 25)), 0.8f) << "at sample " << i + 25;
    }
}

TEST(Synth, LoopEndsWhereItBegins) {
    // The last note still sounds at the loop point and its release spills
    // over; that tail must reappear at the start, not be cut off.
    const Audio a = renderText(
        "tempo 120\nloop\n"
        "voice v sine a=0.01 d=0 s=1 r=0.4\n"
        "play v | 220:2 330:2 | B3:4 |\n");
    ASSERT_EQ(a.frames(), static_cast<std::size_t>(8 * 0.5 * Audio::kRate));  // two bars exactly
    for (int ch = 0; ch < 2; ++ch) {
        const float first = a.samples[static_cast<std::size_t>(ch)];
        const float last = a.samples[a.samples.size() - 2 + static_cast<std::size_t>(ch)];
        // B3 ends mid-cycle, so a cut tail would jump from about 0.6 to 0.
        EXPECT_NEAR(first, last, 0.04f);
        EXPECT_GT(std::abs(first) + std::abs(last), 0.001f) << "the tail did not wrap";
    }
}

TEST(Synth, LoudestSampleSitsBelowMinusOneDecibel) {
    const Audio a = renderText(
        "voice v square gain=4 a=0 r=0\nvoice n noise gain=4\nlevel -1\n"
        "play v C3+E3+G3+C4+E4:2\nplay n 8000:1\n");
    const auto wav = encodeWav(a);
    // Keeps the header reads below within the buffer.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
    std::uint32_t dataBytes = 0;
    std::memcpy(&dataBytes, wav.data() + 40, 4);
    EXPECT_EQ(dataBytes, wav.size() - 44);
    int peak = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        // Samples are stored low byte first, and the cast to 16 bits restores the sign.
        const auto s = static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8));
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double dbfs = 20.0 * std::log10(peak / 32768.0);
    // Together the two bounds allow a peak from 28540 to 29204 out of 32768.
    EXPECT_LT(dbfs, -1.0);
    EXPECT_GT(dbfs, -1.2);  // and it was normalised up to that level
}

TEST(Synth, FaultyScoresNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"voice v sine\nplay w C4:1\n", 2, "unknown voice"},
        {"voice v sine\nplay v C4:3 | C4:1\n", 2, "not on a bar"},
        {"voice v sine\n\nplay v H4:1\n", 3, "bad pitch"},
        {"voice v sine\nplay v C4\n", 2, "PITCH:BEATS"},
        {"voice v wobble\n", 1, "unknown wave"},
        {"level 0\n", 1, "level"},
        {"voice v sine s=2\n", 1, "s must lie"},
        {"loop 6\nvoice v sine\nplay v C4:1\n", 3, "whole number of bars"},
        {"loop 4\nvoice v sine\nplay v C4:5\n", 3, "past the end"},
        {"voice v sine\n", 1, "no notes"},
        {"tempo 60\nvoice v sine\nplay v x200 C4:4\n", 3, "ten minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parse(c.text);
            // Reached only when parse did not throw; the loop then goes on with the next score.
            ADD_FAILURE() << "accepted";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
