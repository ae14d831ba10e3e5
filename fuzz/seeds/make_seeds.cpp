// Makes the seed corpus of every fuzz target: make_seeds SOURCE_DIR ART_MOVIE ROADS_DIR OUT_DIR.
// Copies each target's kept seeds and regression inputs (fuzz/<target>/seeds, fuzz/<target>/regression), then
// adds seeds made here: a few small symbols of the generated art as movie files of their own, the app's touch
// roads (ROADS_DIR, written by tests/road/make_roads), texture containers of every format and payload, download
// records, the app's descriptors, small PNG, JPEG and GIF images, and short sounds in WAV, AIFF, FLAC and
// OGG/Vorbis.
#include "gpuEX/core/DownloadRecord.h"

#include "platform/core/Object.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/AtfFile.h"
#include "tests/support/GifWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace stdfs = std::filesystem;
using Json = nlohmann::json;

namespace {

void writeFile(const stdfs::path& path, const std::string& bytes)
{
    // An output stream does not create folders, so they come first. A file of the same name is
    // replaced, so the last writer of a name wins.
    stdfs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readFile(const stdfs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that is empty or cannot be opened gives an empty string: the insertion then only sets
    // the fail state of the text stream.
    text << in.rdbuf();
    return text.str();
}

// Every text value of a "symbol" or "path" key below the value.
void namesUsed(const Json& value, std::set<std::string>& symbols, std::set<std::string>& paths)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.value().is_string() && it.key() == "symbol") {
                symbols.insert(it.value().get<std::string>());
            } else if (it.value().is_string() && it.key() == "path") {
                paths.insert(it.value().get<std::string>());
            } else {
                // A "symbol" or "path" key that holds an object or array also comes here, so names
                // nested below it are still found. Numbers, booleans and null match neither branch
                // of the next call and end the recursion.
                namesUsed(it.value(), symbols, paths);
            }
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            namesUsed(item, symbols, paths);
        }
    }
}

// Movie files of one art symbol each, with the symbols and paths it uses, for the smallest few of each kind.
void artSeeds(const stdfs::path& artMovie, const std::vector<stdfs::path>& outs)
{
    std::ifstream in(artMovie);
    if (!in) {
        std::cerr << "make_seeds: no art movie at " << artMovie << "; movie seeds come from the kept files only\n";
        return;
    }
    const Json art = Json::parse(in);
    const Json& symbols = art.at("symbols");
    const std::size_t maxBytes = 6000;
    std::map<std::string, int> perKind;
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        const std::string kind = it.value().value("kind", "");
        // Symbols come in key order, and the first three of a kind that fit the size limit are
        // kept. The count rises only once a symbol has passed every test below, so one that is too
        // large does not use up a place.
        if (perKind[kind] >= 3) {
            continue;
        }
        Json movie = {{"format", art.at("format")}, {"version", art.at("version")},
                      {"frameRate", art.at("frameRate")}, {"stage", art.at("stage")}, {"root", it.key()}};
        Json used = Json::object();
        Json paths = Json::object();
        std::vector<std::string> pending = {it.key()};
        // Collects the symbol and all it refers to, directly or through others, with pending as a
        // stack. The size is tested before a symbol is added, so the set can end above the limit:
        // at 5,900 bytes one more symbol still goes in, whatever its size.
        while (!pending.empty() && used.dump().size() < maxBytes) {
            const std::string name = pending.back();
            pending.pop_back();
            // Skipping names already taken ends the walk when symbols refer to each other in a
            // circle. A name the art does not define is dropped here, though the symbol that uses
            // it keeps the reference.
            if (used.contains(name) || !symbols.contains(name)) {
                continue;
            }
            used[name] = symbols.at(name);
            std::set<std::string> symbolNames, pathNames;
            namesUsed(symbols.at(name), symbolNames, pathNames);
            pending.insert(pending.end(), symbolNames.begin(), symbolNames.end());
            for (const auto& path : pathNames) {
                if (art.contains("paths") && art.at("paths").contains(path)) {
                    paths[path] = art.at("paths").at(path);
                }
            }
        }
        // Names left over mean the size limit stopped the walk, so symbols may be absent from the
        // set; the candidate is given up rather than written in part.
        if (!pending.empty()) {
            continue;
        }
        if (!paths.empty()) {
            movie["paths"] = paths;
        }
        movie["symbols"] = used;
        const std::string text = movie.dump(1);
        // The walk measured compact text and only before each addition. The indented text with its
        // header and paths is longer, so the limit is tested again on what would really be
        // written.
        if (text.size() > maxBytes) {
            continue;
        }
        ++perKind[kind];
        for (const auto& out : outs) {
            writeFile(out / ("art-" + it.key() + ".movie.json"), text);
        }
    }
}

void atfSeeds(const stdfs::path& out)
{
    using platform::display::BitmapData;
    using platform::gpu::AtfFile;
    using platform::gpu::AtfPayload;
    std::vector<std::shared_ptr<BitmapData>> mips;
    for (int side : {8, 4, 2, 1}) {
        // The levels are 8x4, 4x2, 2x1 and 1x1: half of the last side is 0, which is raised to 1
        // because a level needs at least one row.
        mips.push_back(platform::core::make<BitmapData>(side, side / 2 > 0 ? side / 2 : 1, true, 0x80FF8040));
    }
    // With the half-transparent fill, these two pixels give the largest level a fully transparent,
    // a partly transparent and an opaque alpha.
    mips[0]->setPixel32(1, 1, 0x00FFFFFF);
    mips[0]->setPixel32(2, 1, 0xFF000000);
    // Three formats, two payloads and a file with and without the smaller levels make twelve
    // seeds, such as "f3-png-mips.atf" and "f3-png.atf".
    for (std::uint8_t format : {0, 3, 5}) {
        for (auto payload : {AtfPayload::Rgba, AtfPayload::Png}) {
            const auto name = "f" + std::to_string(format) + (payload == AtfPayload::Png ? "-png" : "-rgba");
            const auto all = AtfFile::encode(format, mips, payload);
            const auto one = AtfFile::encode(format, {mips[0]}, payload);
            writeFile(out / (name + "-mips.atf"), std::string(all.begin(), all.end()));
            writeFile(out / (name + ".atf"), std::string(one.begin(), one.end()));
        }
    }
}

void recordSeeds(const stdfs::path& out)
{
    using gpuEX::core::DownloadRecord;
    writeFile(out / "empty.xml", DownloadRecord{"1.0", false, {}}.toXml());
    // The second entry holds an ampersand, which XML text cannot carry as it stands, so the seed
    // covers escaping too.
    writeFile(out / "complete.xml",
              DownloadRecord{"2.3", true, {"http://cdn.quillvane.kr/assets/scene1/a.png", "assets/b&c.xml"}}.toXml());
}

void imageSeeds(const stdfs::path& out)
{
    using platform::display::BitmapData;
    auto pixels = platform::core::make<BitmapData>(6, 4, true, 0xFF2080C0);
    pixels->setPixel32(1, 1, 0x00000000);
    pixels->setPixel32(2, 2, 0x80FF0000);
    const auto png = pixels->encodePng();
    writeFile(out / "small.png", std::string(png.begin(), png.end()));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) {
        for (int y = 0; y < 8; ++y) {
            // The pitch counts bytes and may include padding, so the row is found on a byte
            // pointer before the cast to 32-bit pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < 8; ++x) {
                // Red grows with x and blue with y. The largest value is 7 * 32 = 224, which stays
                // within its eight bits; x = 7, y = 1 gives 0xFFE00020.
                row[x] = 0xFF000000u | static_cast<std::uint32_t>(x * 32) << 16 | static_cast<std::uint32_t>(y * 32);
            }
        }
        const auto jpeg = out / "small.jpg";
        stdfs::create_directories(out);
        // A failure here is only reported, so the other seeds are still made when SDL_image cannot
        // write JPEG.
        if (IMG_SaveJPG(surface, jpeg.c_str(), 75) != 0) {
            std::cerr << "make_seeds: no JPEG seed: " << IMG_GetError() << "\n";
        }
        SDL_FreeSurface(surface);
    }
    const support::GifFrame frame{.width = 4, .height = 3, .indices = {1, 2, 3, 0, 3, 2, 1, 0, 0, 1, 2, 3}, .interlaced = false};
    support::GifFrame interlaced{.width = 3, .height = 9, .indices = {}, .interlaced = true};
    // One index for each of the 3 * 9 pixels, in runs of four: 0 0 0 0 1 1 1 1 and so on, back to
    // 0 at i = 16. The runs do not line up with the rows of three, so neighbouring rows differ.
    // Nine rows are enough for each of the four GIF interlace passes to have a row.
    for (int i = 0; i < 27; ++i) {
        interlaced.indices.push_back(static_cast<std::uint8_t>(i / 4 % 4));
    }
    writeFile(out / "small.gif", support::gifOf(4, 3, {frame}));
    writeFile(out / "two-frames.gif", support::gifOf(4, 3, {frame, interlaced}, false));
}

// 30 ms of a falling tone at each rate and channel count, in every container the network may send.
void soundSeeds(const stdfs::path& out)
{
    stdfs::create_directories(out);
    struct Kind {
        const char* name;
        int format;
        int rateHz;
        int channels;
    };
    const Kind kinds[] = {
        {"mono-8k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1},
        {"stereo-float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2},
        {"mono.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1},
        {"stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 2},
        {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1},
    };
    for (const auto& kind : kinds) {
        std::vector<float> samples;
        // 30 ms in whole frames, rounded down: 240 at 8,000 Hz, 661 at 22,050 Hz and 1,323 at
        // 44,100 Hz.
        const int frames = kind.rateHz * 3 / 100;
        for (int i = 0; i < frames; ++i) {
            const float sample = 0.5f * std::sin(static_cast<float>(i) * (0.3f - 0.2f * static_cast<float>(i) / frames));
            for (int c = 0; c < kind.channels; ++c) {
                // Samples are interleaved by frame. The second channel is the first one inverted,
                // so the two can be told apart, and a plain sum of both would be silent.
                samples.push_back(c == 0 ? sample : -sample);
            }
        }
        SF_INFO info{};
        info.samplerate = kind.rateHz;
        info.channels = kind.channels;
        info.format = kind.format;
        const auto path = out / kind.name;
        // When writing, libsndfile needs the rate, channels and format set before the file is
        // opened. A null result, for instance from a library built without Vorbis, skips this one
        // sound.
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        if (file == nullptr) {
            std::cerr << "make_seeds: no sound seed " << kind.name << ": " << sf_strerror(nullptr) << "\n";
            continue;
        }
        // The count is in frames, not floats: 661 stereo frames take 1,322 values from the vector.
        sf_writef_float(file, samples.data(), frames);
        sf_close(file);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: make_seeds SOURCE_DIR ART_MOVIE ROADS_DIR OUT_DIR\n";
        return 2;
    }
    const stdfs::path source = argv[1];
    const stdfs::path roads = argv[3];
    const stdfs::path out = argv[4];
    // Everything under OUT_DIR is deleted, so that seeds since removed do not linger; the folder
    // must hold nothing else of value.
    stdfs::remove_all(out);
    for (const auto& target : stdfs::directory_iterator(source / "fuzz")) {
        for (const char* kept : {"seeds", "regression"}) {
            const auto folder = target.path() / kept;
            // The entries of fuzz/ include source files and folders without kept inputs, and they
            // drop out here.
            if (!stdfs::is_directory(folder)) {
                continue;
            }
            for (const auto& file : stdfs::directory_iterator(folder)) {
                if (file.is_regular_file() && file.path().filename() != "README.md") {
                    // Both kept folders land in one folder named after the target, so a regression
                    // input replaces a seed of the same name.
                    writeFile(out / target.path().filename() / file.path().filename(), readFile(file.path()));
                }
            }
        }
    }
    // Either movie target's inputs seed the other.
    for (const auto& [from, to] : {std::pair{"movie_read", "movie_build"}, std::pair{"movie_build", "movie_read"}}) {
        if (stdfs::is_directory(out / from)) {
            stdfs::create_directories(out / to);
            stdfs::copy(out / from, out / to, stdfs::copy_options::skip_existing);
        }
    }
    artSeeds(argv[2], {out / "movie_read", out / "movie_build"});
    // The scripted roads, not the long random one.
    if (stdfs::is_directory(roads)) {
        for (const auto& file : stdfs::directory_iterator(roads)) {
            const auto name = file.path().filename().string();
            // A search allowed to match only at position 0 is a prefix test.
            if (file.path().extension() == ".touches" && name.rfind("road-", 0) == 0) {
                writeFile(out / "touch_script" / name, readFile(file.path()));
            }
        }
    }
    atfSeeds(out / "atf");
    recordSeeds(out / "download_record");
    imageSeeds(out / "image");
    soundSeeds(out / "sound");
    for (const auto& descriptor : {source / "app" / "Quillvane-app.xml",
                                   source / "tests" / "platform" / "system" / "fixtures" / "Quillvane-app.xml"}) {
        // Both descriptors have the same file name, so each seed is named after its parent folder,
        // app.xml and fixtures.xml; otherwise the second would overwrite the first.
        writeFile(out / "app_descriptor" / (descriptor.parent_path().filename().string() + ".xml"), readFile(descriptor));
    }
    return 0;
}
