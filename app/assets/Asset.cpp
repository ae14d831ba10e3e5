/*
 * Hands out sounds by key from one lazily made catalogue. get checks the key against a fixed set,
 * fetches the samples from the source on the first request and wraps them in a new Sound on every
 * call. The folder path lives apart from the catalogue, so it can be set before the first use and
 * outlasts a reset.
 */
#include "app/assets/Asset.h"

#include "platform/core/Error.h"
#include "platform/media/Sound.h"

#include <set>

namespace app::assets {

struct Asset::Enforcer {};

namespace {

std::unique_ptr<Asset>& instance()
{
    static std::unique_ptr<Asset> asset;
    return asset;
}

std::string& folder()
{
    static std::string path = "sounds";
    return path;
}

std::vector<std::string> makeKeys()
{
    std::vector<std::string> keys = {"main",   "bgm0",  "bgm1",    "bgm2",    "bgm3",    "infoShow", "infoHide",
                                     "btMain", "close0", "close1", "slide0",  "slide1",  "arrow0",   "arrow1",
                                     "btTab",  "zoomOut0", "zoomOut1", "pencil", "move0", "move1",   "move2",
                                     "move3",  "move4", "move5",   "complete0", "complete1", "complete2", "complete3"};
    // 14 contents times 5 tabs times 3 gives 210 keys after the 28 named ones; full_3_2_1 sits at
    // index 28 + 45 + 6 + 1 = 80.
    for (int content = 0; content < 14; ++content) {
        for (int tab = 0; tab < 5; ++tab) {
            for (int n = 0; n < 3; ++n) {
                keys.push_back("full_" + std::to_string(content) + "_" + std::to_string(tab) + "_" + std::to_string(n));
            }
        }
    }
    return keys;
}

const std::set<std::string>& keySet()
{
    static const std::set<std::string> set(Asset::keys().begin(), Asset::keys().end());
    return set;
}

std::shared_ptr<const platform::media::PcmBuffer> readFromFolder(const std::string& key)
{
    return platform::media::Sound::fromFile(folder() + "/" + key + ".wav")->pcm();
}

}  // namespace

Asset::Asset(Enforcer) : m_source(readFromFolder) {}

Asset& Asset::it()
{
    auto& asset = instance();
    if (!asset) {
        asset = std::make_unique<Asset>(Enforcer{});
    }
    return *asset;
}

const std::vector<std::string>& Asset::keys()
{
    static const std::vector<std::string> list = makeKeys();
    return list;
}

bool Asset::has(const std::string& key) const
{
    return keySet().count(key) != 0;
}

std::shared_ptr<platform::media::Sound> Asset::get(const std::string& key)
{
    if (!has(key)) {
        throw platform::core::ArgumentError("Asset.get: there is no sound \"" + key + "\" in the catalogue");
    }
    auto found = m_decoded.find(key);
    if (found == m_decoded.end()) {
        // The source runs before the entry is stored: if it throws, nothing is kept and the next
        // get tries again.
        found = m_decoded.emplace(key, m_source(key)).first;
    }
    return platform::media::Sound::fromPcm(found->second);
}

void Asset::source(SoundSource value)
{
    m_source = std::move(value);
    // Without this, keys already read would go on giving the old source's samples.
    m_decoded.clear();
}

void soundFolder(const std::string& value)
{
    // Samples already read stay as they are; the new folder counts for keys read from now on.
    folder() = value;
}

const std::string& soundFolder()
{
    return folder();
}

namespace testing {

void resetAsset()
{
    instance().reset();
}

}  // namespace testing

}  // namespace app::assets
