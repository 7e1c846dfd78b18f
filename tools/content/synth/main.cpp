// vellmark-synth SCORE WAV: renders one sound source of the content build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Synth.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vellmark-synth SCORE WAV\n";
        // A wrong call exits with 2, a failed run with 1.
        return 2;
    }
    const std::filesystem::path in = argv[1], out = argv[2];
    std::ifstream file(in, std::ios::binary);
    if (!file) {
        std::cerr << in.string() << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        // The whole file is built in memory before any output is opened, so a faulty score leaves
        // an earlier WAV untouched.
        const auto wav = vm::synth::encodeWav(vm::synth::render(vm::synth::parse(text.str())));
        // Written beside the target and renamed, so a failed run leaves no half file.
        auto partial = out;
        partial += ".partial";
        {
            // The inner block closes the stream before the rename, since Windows may refuse to
            // rename a file that is still open.
            std::ofstream dest(partial, std::ios::binary | std::ios::trunc);
            dest.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
            if (!dest) {
                std::cerr << out.string() << ": cannot be written\n";
                return 1;
            }
        }
        // Replaces an existing target file.
        std::filesystem::rename(partial, out);
    } catch (const vm::synth::ParseError& e) {
        // ParseError is also a std::exception, so its handler must come first or the line number
        // would be lost.
        std::cerr << in.string() << ":" << e.line() << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << in.string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
