#pragma once

#include "gpuEX/asset/data/SceneData.h"
#include "runtime/net/XmlDocument.h"

#include <map>
#include <string>
#include <vector>

namespace gpuEX::asset {

// Builds the catalogue: for each scene, the units of its "commonLang" folder and then of the chosen language's
// folder, each with the base folder it is read from.
struct SceneCatalog final {
    struct Options {
        const runtime::net::XmlElement* scenes = nullptr;  // the `scenes` child of the publish type, or none
        std::string textureSet;                            // "rbga" or "size" + the size
        std::vector<std::string> sceneNames;
        std::string language;
        std::string installURL;  // file URLs ending in "/"
        std::string storageURL;
        bool isEmbed = false;
        std::string downloadType;
    };

    static std::map<std::string, std::vector<data::SceneData>> build(const Options& options);
    // One unit from a movie item or a file group of a language folder.
    static data::SceneData unitOf(const runtime::net::XmlElement& item, const std::string& scene,
                                  const std::string& storageURL);
};

}  // namespace gpuEX::asset
