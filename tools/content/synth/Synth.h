#pragma once
// The sound synthesiser of the content build. A small text score names a few
// voices (an oscillator, an envelope, a filter, a place in the stereo field)
// and the notes they play, timed in beats at a tempo. Rendering sums every
// note into one buffer and scales it so the loudest sample sits at the
// score's level. A looping score is exactly a whole number of bars long and
// the tails of its last notes wrap onto its start, so it repeats seamlessly.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vm::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// A value that may glide from one end to the other over a note's length.
struct Sweep {
    double from = 0;
    double to = 0;
};

struct Voice {
    std::string name;
    Wave wave = Wave::Sine;
    double attack = 0.005;  // seconds
    double decay = 0.05;    // seconds
    double sustain = 0.8;   // level, 0..1
    double release = 0.05;  // seconds
    double gain = 0.5;
    double pan = 0;          // -1 left .. 1 right
    double duty = 0.5;       // square waves only
    Sweep lowpass;           // Hz; 0 leaves the voice unfiltered
    Sweep highpass;          // Hz; 0 leaves the voice unfiltered
    double vibrato = 0;      // cents
    double vibratoRate = 5;  // Hz
    double detune = 0;       // cents; a second oscillator this far above
};

struct Note {
    int voice = 0;
    double beat = 0;   // start
    double beats = 0;  // held for
    Sweep hz;          // pitch; for noise, how often a new random value is drawn
};

struct Score {
    double tempo = 120;  // beats a minute
    int meter = 4;       // beats a bar
    bool loop = false;
    double length = 0;    // beats; 0 works it out from the notes
    double level = -1.5;  // dBFS of the loudest sample; never above -1
    std::uint32_t seed = 1;
    std::vector<Voice> voices;
    std::vector<Note> notes;

    double secondsPerBeat() const { return 60.0 / tempo; }
};

// A fault in a score, with the line it was found on (1-based).
class ParseError : public std::runtime_error {
public:
    ParseError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

struct Audio {
    static constexpr int kRate = 44100;
    int channels = 2;
    std::vector<float> samples;  // interleaved, -1..1

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Reads a score; throws ParseError.
Score parse(std::string_view text);

// Frequency of a note name such as "A4", "C#5" or "Bb2", or of a plain
// number of Hz. Throws std::invalid_argument on anything else.
double pitchHz(std::string_view token);

Audio render(const Score& score);

// A 16-bit PCM RIFF file.
std::vector<std::uint8_t> encodeWav(const Audio& audio);

}  // namespace vm::synth
