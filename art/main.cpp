// The art generator: writes the app's movie file and sounds into one folder, the same bytes on every run.
//   qv_art_gen --out DIR [--espeak PROGRAM]

#include "art/model/ScenePlan.h"
#include "art/model/SoundKeys.h"
#include "art/sound/Catalogue.h"
#include "art/sound/Speech.h"
#include "art/sound/Wave.h"
#include "art/symbols/MovieWriter.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path out;
    // Empty means that the narration is written as tones instead of speech.
    fs::path espeak;
};

Options parse(int argc, char** argv) {
    Options options;
    // Reads flags and values in pairs, so a lone --out with nothing after it is not read and ends
    // in the usage error below. When a flag is repeated, the last value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out") {
            options.out = argv[i + 1];
        } else if (flag == "--espeak") {
            options.espeak = argv[i + 1];
        } else {
            throw std::invalid_argument("unknown option " + flag);
        }
    }
    if (options.out.empty()) {
        throw std::invalid_argument("usage: qv_art_gen --out DIR [--espeak PROGRAM]");
    }
    return options;
}

void writeText(const fs::path& file, const std::string& text) {
    // Binary mode keeps each newline a single byte on Windows too, so the output does not differ
    // between platforms.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Writes every sound and returns the sound symbols of the movie: the catalogue keys and the library sounds.
std::vector<art::symbols::SoundSymbol> writeSounds(const Options& options) {
    using namespace art;
    const fs::path folder = options.out / "sounds";
    fs::create_directories(folder);
    std::vector<symbols::SoundSymbol> written;
    // Gives a path relative to the output folder, since the same string goes into the symbols
    // handed to movieText; options.out is put in front only for writing.
    auto fileOf = [](const std::string& name) { return "sounds/" + name + ".wav"; };
    std::vector<std::string> named = model::namedSoundKeys();
    named.insert(named.end(), model::LibrarySounds.begin(), model::LibrarySounds.end());
    for (const std::string& key : named) {
        sound::writeWave(options.out / fileOf(key), sound::namedSound(key));
        written.push_back({key, fileOf(key)});
    }
    std::vector<sound::SpeechJob> speech;
    for (int content = 0; content < model::ContentCount; ++content) {
        for (int tab = 0; tab < model::TabCount; ++tab) {
            for (int n = 0; n < 3; ++n) {
                const std::string key = model::narrationKey(content, tab, n);
                const std::string text = model::narrationText(content, tab, n);
                // Tones are written at once, while speech is queued with its target file and
                // spoken in one call after the loops. The symbol is recorded either way, so the
                // movie's sound list does not depend on the choice.
                if (options.espeak.empty()) {
                    sound::writeWave(options.out / fileOf(key), sound::toneNarration(text, content));
                } else {
                    speech.push_back({text, options.out / fileOf(key)});
                }
                written.push_back({key, fileOf(key)});
            }
        }
    }
    sound::Speaker(options.espeak).speak(speech);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        fs::create_directories(options.out);
        // The sounds come first because movieText needs their symbols. If one of them throws, the
        // movie file has not been touched yet.
        const auto sounds = writeSounds(options);
        writeText(options.out / "app.movie.json", art::symbols::movieText(sounds));
        // Records which kind of narration the folder holds.
        writeText(options.out / "narration.txt", options.espeak.empty() ? "tones\n" : "espeak-ng\n");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "qv_art_gen: " << error.what() << "\n";
        return 1;
    }
}
