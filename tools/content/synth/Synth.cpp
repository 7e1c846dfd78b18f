// Score format, one statement a line; a word starting with '#' begins a comment:
//
//   tempo 96                 beats a minute (default 120)
//   meter 4                  beats a bar (default 4)
//   loop [BEATS]             loops; the length is whole bars, by default the
//                            longest voice rounded up to a bar
//   level -3                 dBFS of the loudest sample, at most -1
//   seed 7                   noise seed
//   voice NAME WAVE key=value ...
//       WAVE: sine square saw triangle noise
//       keys: a d s r (envelope, seconds and level), gain, pan, duty,
//             lowpass, highpass (Hz, may glide: 4000>300), vibrato (cents),
//             rate (vibrato Hz), detune (cents)
//   play NAME [xN] TOKEN ...  appends notes to the voice, N times over
//       PITCH:BEATS           a note: A4, C#5, Bb2, or Hz (220); the beats
//                             may be a fraction (1/3)
//       P+P+P:BEATS           a chord
//       P>P:BEATS             a glide from one pitch to the other
//       r:BEATS               a rest
//       |                     a bar line; it must fall on a bar
#include "Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vm::synth {
namespace {

constexpr double kLongestSeconds = 600;

// Returns views into the line, so the caller's text must outlive them. Runs of blanks collapse, so
// no word is empty. The carriage return counts as a blank, which lets files with CRLF line ends
// parse like any other.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Unlike splitWords this keeps empty parts: "A4++C5" yields an empty middle part, which pitchHz
// later refuses, and an empty text yields one empty part.
std::vector<std::string_view> splitOn(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The whole text must be used up, so "4x" fails. The isfinite test is needed because from_chars
// also reads "inf" and "nan". On failure out may already have been written, so callers must look
// at the result first.
bool toNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A plain number or a fraction such as 1/3.
bool toBeats(std::string_view text, double& out) {
    auto slash = text.find('/');
    if (slash == std::string_view::npos) return toNumber(text, out);
    double num = 0, den = 0;
    // Only a zero divisor is refused here; the sign is left to parse, which turns down lengths of
    // zero or less.
    if (!toNumber(text.substr(0, slash), num) || !toNumber(text.substr(slash + 1), den) || den == 0) return false;
    out = num / den;
    return true;
}

Wave waveNamed(std::string_view name, int line) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    throw ParseError(line, "unknown wave '" + std::string(name) + "'");
}

// Both ends go through pitchHz, so a filter cutoff may be a note name as well as a number and must
// lie above 0. A cutoff of 0, which renderNote takes as no filter, therefore comes only from the
// default Sweep. A single value fills both ends, and a second '>' lands in the right half and
// fails there.
Sweep sweepOf(std::string_view text, int line, const char* what) {
    Sweep s;
    auto glide = text.find('>');
    try {
        if (glide == std::string_view::npos) {
            s.from = s.to = pitchHz(text);
        } else {
            s.from = pitchHz(text.substr(0, glide));
            s.to = pitchHz(text.substr(glide + 1));
        }
    } catch (const std::invalid_argument&) {
        // pitchHz knows no line number, so its exception is turned into a ParseError that carries
        // one.
        throw ParseError(line, std::string("bad ") + what + " '" + std::string(text) + "'");
    }
    return s;
}

double numberAt(std::string_view text, int line, const char* what) {
    double v = 0;
    if (!toNumber(text, v)) throw ParseError(line, std::string("bad ") + what + " '" + std::string(text) + "'");
    return v;
}

void setVoiceKey(Voice& v, std::string_view key, std::string_view value, int line) {
    // Reads the value only when a key calls it, so that lowpass and highpass, whose values may be
    // glides, never pass through the plain number check. A key given twice keeps its last value.
    auto num = [&](double lo, double hi) {
        double x = numberAt(value, line, "value");
        if (x < lo || x > hi)
            throw ParseError(
                line, std::string(key) + " must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
        return x;
    };
    if (key == "a")
        v.attack = num(0, 60);
    else if (key == "d")
        v.decay = num(0, 60);
    else if (key == "s")
        v.sustain = num(0, 1);
    else if (key == "r")
        v.release = num(0, 60);
    else if (key == "gain")
        v.gain = num(0, 4);
    else if (key == "pan")
        v.pan = num(-1, 1);
    else if (key == "duty")
        v.duty = num(0.01, 0.99);
    else if (key == "lowpass")
        v.lowpass = sweepOf(value, line, "lowpass");
    else if (key == "highpass")
        v.highpass = sweepOf(value, line, "highpass");
    else if (key == "vibrato")
        v.vibrato = num(0, 1200);
    else if (key == "rate")
        v.vibratoRate = num(0, 100);
    else if (key == "detune")
        v.detune = num(-1200, 1200);
    else
        throw ParseError(line, "unknown voice key '" + std::string(key) + "'");
}

bool onBar(double beat, int meter) {
    double bars = beat / meter;
    // Beats are sums of fractions such as 1/3 that binary cannot hold exactly, so a millionth of a
    // bar is forgiven. Beat 6 in a meter of 4 is 1.5 bars, half a bar off, and fails.
    return std::abs(bars - std::round(bars)) < 1e-6;
}

// Cheap deterministic noise, the same on every machine.
struct Noise {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 brings the 32-bit state to 0..2, and the subtraction centres it on
        // zero.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Smooths the corners of square and saw waves so they do not alias.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillate(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < duty ? 1.0 : -1.0;
            // The square jumps twice a cycle: up at phase 0, corrected here, and down at duty,
            // corrected below with the opposite sign.
            v += polyBlep(phase, dt);
            // Moves the phase so that the falling edge sits at 0, where polyBlep expects a jump.
            // With duty 0.25 and phase 0.1 this is -0.15, which wraps to 0.85.
            double shifted = phase - duty;
            if (shifted < 0) shifted += 1.0;
            v -= polyBlep(shifted, dt);
            return v;
        }
        case Wave::Triangle:
            // Runs from -1 up to 1 at half the cycle and back down. It has corners but no jumps,
            // so it takes no polyBlep.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Wave::Noise:
            // renderNote draws noise itself and does not call this function for it; the case keeps
            // the switch complete.
            break;
    }
    return 0.0;
}

// Moves by equal ratios, not equal steps, so a pitch glide sounds even: from 220 to 880 Hz the
// halfway point is 440, not 550. The ratio needs both ends above 0; otherwise the start value is
// returned, which for an unset Sweep is 0.
double glide(const Sweep& s, double t) {
    if (s.from <= 0 || s.to <= 0 || s.from == s.to) return s.from;
    return s.from * std::pow(s.to / s.from, std::clamp(t, 0.0, 1.0));
}

// Gives the level t seconds into the note, where gate is how long the note is held. The release
// falls in a straight line from the level reached at the gate, not from sustain: with an attack of
// 0.1 s and a gate of 0.05 s it starts at 0.5, so a short note does not jump.
double envelope(const Voice& v, double t, double gate) {
    auto held = [&](double at) {
        // An attack or decay of 0 fails its comparison, so neither division ever sees a zero.
        // Halfway through the decay with sustain 0.8 the level is 0.9.
        if (at < v.attack) return at / v.attack;
        at -= v.attack;
        if (at < v.decay) return 1.0 - (1.0 - v.sustain) * (at / v.decay);
        return v.sustain;
    };
    if (t < gate) return held(t);
    // With no release the sound stops at the gate, and the division below is avoided.
    if (v.release <= 0) return 0.0;
    double r = (t - gate) / v.release;
    return r >= 1.0 ? 0.0 : held(gate) * (1.0 - r);
}

// Renders one note into mono samples.
std::vector<float> renderNote(const Voice& v, const Note& n, double secondsPerBeat, Noise& noise) {
    const double rate = Audio::kRate;
    const double gate = n.beats * secondsPerBeat;
    // The tail is part of the note: 0.5 s held and 0.05 s of release make 24255 samples.
    const auto count = static_cast<std::size_t>(std::ceil((gate + v.release) * rate));
    std::vector<float> out(count);
    double phase[2] = {0, 0};
    double hold = 0;
    // Drawn whatever the wave, so even a sine note takes one value from the shared generator.
    float held = noise.next();
    double low = 0, low2 = 0, highIn = 0, high = 0;
    const int oscillators = v.detune != 0 && v.wave != Wave::Noise ? 2 : 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Reaches 1 at the gate and goes on growing through the release. Since glide clamps it,
        // pitch and cutoffs stay at their end values during the tail.
        const double along = gate > 0 ? t / gate : 1.0;
        double hz = glide(n.hz, along);
        // There are 1200 cents to an octave, so a vibrato of 100 swings the pitch a semitone up
        // and a semitone down.
        if (v.vibrato > 0) hz *= std::exp2(v.vibrato / 1200.0 * std::sin(2.0 * std::numbers::pi * v.vibratoRate * t));
        double x = 0;
        if (v.wave == Wave::Noise) {
            // Gathers the fraction of a cycle each sample covers and draws a new value once a
            // whole one has passed. At 4410 Hz each value is held for about ten samples.
            hold += hz / rate;
            if (hold >= 1.0) {
                hold -= std::floor(hold);
                held = noise.next();
            }
            x = held;
        } else {
            for (int o = 0; o < oscillators; ++o) {
                const double f = o == 0 ? hz : hz * std::exp2(v.detune / 1200.0);
                // The cap of half a cycle a sample is the highest frequency the sample rate can
                // carry. It also keeps the two zones of polyBlep, at the start and the end of the
                // cycle, from overlapping.
                const double dt = std::min(f / rate, 0.5);
                x += oscillate(v.wave, phase[o], dt, v.duty);
                phase[o] += dt;
                phase[o] -= std::floor(phase[o]);
            }
            // Takes the mean, so that adding the detuned oscillator does not double the level.
            x /= oscillators;
        }
        if (v.lowpass.from > 0) {
            const double a =
                1.0 - std::exp(-2.0 * std::numbers::pi * std::min(glide(v.lowpass, along), rate * 0.45) / rate);
            // Two one-pole stages in series, each moving the share a of the way to its input every
            // sample; the second makes the slope steeper. The cutoff is held to 0.45 of the sample
            // rate, 19845 Hz.
            low += a * (x - low);
            low2 += a * (low - low2);
            x = low2;
        }
        if (v.highpass.from > 0) {
            const double a = std::exp(-2.0 * std::numbers::pi * glide(v.highpass, along) / rate);
            // Passes changes of the input on and lets a steady level decay to zero. highIn must
            // take the unfiltered x before x is overwritten, since the next sample needs it.
            high = a * (high + x - highIn);
            highIn = x;
            x = high;
        }
        // The envelope comes after the filters, so whatever still rings in them fades out with the
        // release.
        out[i] = static_cast<float>(x * envelope(v, t, gate) * v.gain);
    }
    return out;
}

// RIFF numbers are little-endian. Shifting gives that order on any host: 0x01020304 goes out as 04
// 03 02 01.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Reads exactly four characters, so a shorter tag needs padding, as in "fmt " with its space.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

double pitchHz(std::string_view token) {
    double hz = 0;
    // Plain numbers are tried first. They cannot be mistaken for notes, which begin with a capital
    // letter from A to G.
    if (toNumber(token, hz)) {
        if (hz <= 0 || hz > 40000) throw std::invalid_argument("frequency out of range");
        return hz;
    }
    // Semitones above C, since octave numbers change at C: A4 lies above C4.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') throw std::invalid_argument("not a pitch");
    int semitone = kSemitone[token[0] - 'A'];
    std::size_t i = 1;
    // The length check above makes this read valid. A bare "C#" passes here too, but leaves no
    // digits for the octave and fails below.
    if (token[i] == '#') {
        ++semitone;
        ++i;
    } else if (token[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data() + i, end, octave);
    if (ec != std::errc() || ptr != end || octave < 0 || octave > 9) throw std::invalid_argument("not a pitch");
    // A4 gives 5 * 12 + 9 = 69, which is 440 Hz, and C#5 gives 73, about 554.4 Hz. The semitone
    // may leave 0..11 without harm: Cb4 is -1 and comes out as 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Reads the score in one pass, so a voice must be defined above the lines that play it. Notes are
// kept in beats and turned into seconds by render, so one tempo, the last given, holds for the
// whole score. A bar line is checked against the meter in force where it stands.
Score parse(std::string_view text) {
    Score score;
    // Runs parallel to score.voices, so every push to one needs a push to the other.
    std::vector<double> cursor;  // each voice's next beat
    bool lengthGiven = false;
    int lineNo = 0;
    // The last line with a statement on it; faults of the score as a whole are reported there.
    int lastLine = 0;
    for (std::string_view rawLine : splitOn(text, '\n')) {
        ++lineNo;
        // A comment starts at a '#' that begins a word, so C#5 stays a pitch.
        std::size_t hash = 0;
        // In "play a C#5:1 # up" the first '#' follows a letter and is skipped, and the second
        // ends the line. When none is found, hash is npos and substr keeps the whole line.
        while ((hash = rawLine.find('#', hash)) != std::string_view::npos && hash > 0 && rawLine[hash - 1] != ' ' &&
               rawLine[hash - 1] != '\t')
            ++hash;
        auto words = splitWords(rawLine.substr(0, hash));
        if (words.empty()) continue;
        lastLine = lineNo;
        const std::string_view cmd = words[0];
        // The count includes the statement's own word, hence n - 1 in the message.
        auto want = [&](std::size_t n) {
            if (words.size() != n)
                throw ParseError(lineNo, "'" + std::string(cmd) + "' takes " + std::to_string(n - 1) + " value(s)");
        };
        if (cmd == "tempo") {
            want(2);
            score.tempo = numberAt(words[1], lineNo, "tempo");
            if (score.tempo < 10 || score.tempo > 1000) throw ParseError(lineNo, "tempo must lie between 10 and 1000");
        } else if (cmd == "meter") {
            want(2);
            double m = numberAt(words[1], lineNo, "meter");
            // The range is checked before the cast to int, which would be undefined for a value
            // that does not fit.
            if (m < 1 || m > 32 || m != std::floor(m))
                throw ParseError(lineNo, "meter must be a whole number of beats from 1 to 32");
            score.meter = static_cast<int>(m);
        } else if (cmd == "loop") {
            if (words.size() > 2) throw ParseError(lineNo, "'loop' takes at most one value");
            score.loop = true;
            if (words.size() == 2) {
                score.length = numberAt(words[1], lineNo, "loop length");
                if (score.length <= 0) throw ParseError(lineNo, "loop length must be positive");
                lengthGiven = true;
            }
        } else if (cmd == "level") {
            want(2);
            score.level = numberAt(words[1], lineNo, "level");
            if (score.level > -1.0 || score.level < -60.0)
                throw ParseError(lineNo, "level must lie between -60 and -1 dBFS");
        } else if (cmd == "seed") {
            want(2);
            double s = numberAt(words[1], lineNo, "seed");
            // The upper bound is the largest 32-bit value. Zero is refused because the noise
            // generator would stick at it.
            if (s < 1 || s > 4294967295.0 || s != std::floor(s))
                throw ParseError(lineNo, "seed must be a positive whole number");
            score.seed = static_cast<std::uint32_t>(s);
        } else if (cmd == "voice") {
            if (words.size() < 3) throw ParseError(lineNo, "'voice' needs a name and a wave");
            for (const auto& v : score.voices)
                if (v.name == words[1])
                    throw ParseError(lineNo, "voice '" + std::string(words[1]) + "' is defined twice");
            Voice v;
            v.name = std::string(words[1]);
            v.wave = waveNamed(words[2], lineNo);
            for (std::size_t i = 3; i < words.size(); ++i) {
                auto eq = words[i].find('=');
                if (eq == std::string_view::npos)
                    throw ParseError(lineNo, "expected key=value, got '" + std::string(words[i]) + "'");
                setVoiceKey(v, words[i].substr(0, eq), words[i].substr(eq + 1), lineNo);
            }
            score.voices.push_back(std::move(v));
            cursor.push_back(0);
        } else if (cmd == "play") {
            if (words.size() < 2) throw ParseError(lineNo, "'play' needs a voice");
            int voice = -1;
            for (std::size_t i = 0; i < score.voices.size(); ++i)
                if (score.voices[i].name == words[1]) voice = static_cast<int>(i);
            if (voice < 0) throw ParseError(lineNo, "unknown voice '" + std::string(words[1]) + "'");
            std::size_t first = 2;
            int times = 1;
            // No pitch begins with a small x, so the repeat count cannot be confused with a note.
            if (words.size() > 2 && words[2].size() > 1 && words[2][0] == 'x') {
                double n = numberAt(words[2].substr(1), lineNo, "repeat count");
                if (n < 1 || n > 256 || n != std::floor(n))
                    throw ParseError(lineNo, "repeat count must be a whole number from 1 to 256");
                times = static_cast<int>(n);
                first = 3;
            }
            // A reference into cursor, valid because nothing is added to that vector while notes
            // are being appended.
            double& at = cursor[static_cast<std::size_t>(voice)];
            // Each repeat walks the tokens again, so bar lines are checked every time round. In a
            // meter of 4, "x2 | A4:3" passes at beat 0 and fails at beat 3.
            for (int rep = 0; rep < times; ++rep) {
                for (std::size_t i = first; i < words.size(); ++i) {
                    const std::string_view tok = words[i];
                    if (tok == "|") {
                        if (!onBar(at, score.meter))
                            throw ParseError(lineNo, "bar line at beat " + std::to_string(at) + " of voice '" +
                                                         std::string(words[1]) + "' is not on a bar");
                        continue;
                    }
                    auto colon = tok.rfind(':');
                    double beats = 0;
                    if (colon == std::string_view::npos || !toBeats(tok.substr(colon + 1), beats) || beats <= 0)
                        throw ParseError(lineNo, "expected PITCH:BEATS, got '" + std::string(tok) + "'");
                    const std::string_view pitch = tok.substr(0, colon);
                    if (pitch != "r") {
                        // The notes of a chord share one start and length, and the cursor moves on
                        // once after them. Each part may itself be a glide.
                        for (std::string_view part : splitOn(pitch, '+')) {
                            Note n;
                            n.voice = voice;
                            n.beat = at;
                            n.beats = beats;
                            n.hz = sweepOf(part, lineNo, "pitch");
                            score.notes.push_back(n);
                        }
                    }
                    // Reached by rests too, which move the cursor without adding a note.
                    at += beats;
                }
            }
        } else {
            throw ParseError(lineNo, "unknown statement '" + std::string(cmd) + "'");
        }
    }
    if (score.notes.empty()) throw ParseError(lastLine, "the score plays no notes");
    // A typo in a repeat count or a length should fail here, not fill memory.
    double lastBeat = *std::max_element(cursor.begin(), cursor.end());
    if (std::max(lastBeat, score.length) * score.secondsPerBeat() > kLongestSeconds)
        throw ParseError(lastLine, "the score runs longer than ten minutes");
    if (score.loop) {
        const double longest = lastBeat;
        // Ten beats in a meter of 4 are 2.5 bars, rounded up to 3, which makes 12 beats. The small
        // subtraction stops a rounding error just above a whole bar from adding an empty one.
        if (!lengthGiven) score.length = std::ceil(longest / score.meter - 1e-9) * score.meter;
        if (!onBar(score.length, score.meter))
            throw ParseError(lastLine,
                             "loop length of " + std::to_string(score.length) + " beats is not a whole number of bars");
        // Only the held beats must fit; a release may run past the end, since render wraps it.
        if (longest > score.length + 1e-9) throw ParseError(lastLine, "notes run past the end of the loop");
    }
    return score;
}

Audio render(const Score& score) {
    Audio audio;
    const double spb = score.secondsPerBeat();
    std::size_t frames = 0;
    if (score.loop) {
        // Tails add nothing to a loop's length: 4 beats at 120 a minute are exactly 88200 frames.
        frames = static_cast<std::size_t>(std::llround(score.length * spb * Audio::kRate));
    } else {
        for (const Note& n : score.notes) {
            const Voice& v = score.voices[static_cast<std::size_t>(n.voice)];
            // Without a loop the buffer lasts until the latest note has finished its release,
            // which need not be the last note in the list.
            frames = std::max(
                frames, static_cast<std::size_t>(std::ceil(((n.beat + n.beats) * spb + v.release) * Audio::kRate)));
        }
    }
    audio.samples.assign(frames * 2, 0.0f);
    if (frames == 0) return audio;
    // One generator for the whole render, so the same score gives the same noise each time.
    Noise noise{score.seed};
    for (const Note& n : score.notes) {
        const Voice& v = score.voices[static_cast<std::size_t>(n.voice)];
        const auto mono = renderNote(v, n, spb, noise);
        // Equal-power panning: pan maps to an angle from 0 to 90 degrees, and the squares of the
        // two gains add up to 2. In the middle both are 1; at -1 the left is about 1.41 and the
        // right 0.
        const double angle = (v.pan + 1.0) * std::numbers::pi / 4.0;
        const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
        const auto start = static_cast<std::size_t>(std::llround(n.beat * spb * Audio::kRate));
        for (std::size_t i = 0; i < mono.size(); ++i) {
            std::size_t at = start + i;
            if (at >= frames) {
                // The start is rounded and the note's length rounded up, so a note may reach a
                // sample past the end; that sample is dropped.
                if (!score.loop) break;
                at %= frames;  // a looping tune's tails sound again at its start
            }
            audio.samples[at * 2] += mono[i] * left;
            audio.samples[at * 2 + 1] += mono[i] * right;
        }
    }
    float peak = 0;
    for (float s : audio.samples) peak = std::max(peak, std::abs(s));
    // A silent buffer stays as it is, since there is no peak to divide by. Otherwise quiet scores
    // are raised as loud ones are lowered: a level of -6 puts the peak at about 0.5.
    if (peak > 0) {
        const auto scale = static_cast<float>(std::pow(10.0, score.level / 20.0) / peak);
        for (float& s : audio.samples) s *= scale;
    }
    return audio;
}

std::vector<std::uint8_t> encodeWav(const Audio& audio) {
    const auto channels = static_cast<std::uint16_t>(audio.channels);
    // The sample count already covers both channels, and each sample takes two bytes.
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 are 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    // The length of the format chunk that follows, as plain PCM has it.
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, channels);
    put32(out, Audio::kRate);
    // Bytes a second, 176400 for stereo, followed by the bytes of one frame, 4.
    put32(out, Audio::kRate * channels * 2u);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : audio.samples) {
        // The clamp keeps the result within 16 bits. Scaling by 32767 on both sides makes -1 come
        // out as -32767, so the two halves match.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace vm::synth
