#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::media {
class Sound;
struct PcmBuffer;
}  // namespace platform::media

namespace app::assets {

class Asset;

namespace testing {
// Drops the catalogue and its decoded sounds; the next Asset::it() makes a new one with the default source.
void resetAsset();
}  // namespace testing

// The app's sound catalogue: 238 keys, each a packaged sound. get(key) gives a new, independent sound at every
// call; the decoded samples of a key are read once and shared by all its sounds.
class Asset final {
    struct Enforcer;

public:
    // Where a key's samples come from: the packaged art by default, something else in tests.
    using SoundSource = std::function<std::shared_ptr<const platform::media::PcmBuffer>(const std::string& key)>;

    explicit Asset(Enforcer);

    static Asset& it();

    // A new sound of the key. Throws ArgumentError for a key outside the catalogue.
    std::shared_ptr<platform::media::Sound> get(const std::string& key);
    // Whether the key is one of the 238.
    bool has(const std::string& key) const;
    // Every key: the 28 named keys, then the 210 narrations "full_<content>_<tab>_<n>" in order.
    static const std::vector<std::string>& keys();

    void source(SoundSource value);

private:
    friend void testing::resetAsset();

    SoundSource m_source;
    std::unordered_map<std::string, std::shared_ptr<const platform::media::PcmBuffer>> m_decoded;
};

// The folder the packaged sounds are read from ("<folder>/<key>.wav"); the host sets it from the art's place.
void soundFolder(const std::string& folder);
const std::string& soundFolder();

}  // namespace app::assets
