/*
 * Turns the XML description of a texture set into lists of units, one list for each scene name.
 * build walks from texture set to scene to folder, folderBase picks the URL the folder is read
 * from, and unitOf turns each item into a SceneData.
 */
#include "gpuEX/asset/SceneCatalog.h"

#include "gpuEX/utils/XmlText.h"

#include <cmath>

namespace gpuEX::asset {

using data::SceneData;
using runtime::net::XmlElement;

namespace {

std::uint32_t bytesOf(const XmlElement& file)
{
    double value = utils::XmlText::number(file, "byte");
    // NaN fails both comparisons, so it counts as 0 just as negative and too large values do. The
    // range test must precede the cast, which is undefined for values that do not fit.
    return value >= 0 && value <= 4294967295.0 ? static_cast<std::uint32_t>(value) : 0;
}

std::string folderBase(const SceneCatalog::Options& options, const std::string& scene, bool commonLang)
{
    if (scene == "begin" || options.isEmbed) {
        return options.installURL;
    }
    // With download type "language", a scene other than "begin" reads its common folder from
    // installURL and its language folder from storageURL.
    if (options.downloadType == "language" && commonLang) {
        return options.installURL;
    }
    return options.storageURL;
}

}  // namespace

SceneData SceneCatalog::unitOf(const XmlElement& item, const std::string& scene, const std::string& storageURL)
{
    SceneData unit;
    unit.storageURL = storageURL;
    unit.scene = scene;
    // A movie item describes its single file itself, while any other item is a group whose files
    // are its children.
    if (item.attribute("type").value_or("") == "swf") {
        unit.type = "swf";
        unit.dirPath = item.attribute("path").value_or("");
        unit.totalBytes = bytesOf(item);
        unit.filePaths.push_back(item.attribute("url").value_or(""));
        return unit;
    }
    unit.type = item.name;
    for (const auto& file : item.children) {
        // An XML of 10 bytes with images of 100 and 200 gives a total of 310, one xmlPath and two
        // filePaths in document order. dirPath and xmlPath keep the value of the last child that
        // sets them.
        unit.totalBytes += bytesOf(file);
        unit.dirPath = file.attribute("path").value_or("");
        if (file.attribute("type").value_or("") == "xml") {
            unit.xmlPath = file.attribute("url").value_or("");
        } else {
            unit.filePaths.push_back(file.attribute("url").value_or(""));
        }
    }
    return unit;
}

std::map<std::string, std::vector<SceneData>> SceneCatalog::build(const Options& options)
{
    std::map<std::string, std::vector<SceneData>> catalogue;
    const XmlElement* set = options.scenes ? options.scenes->child(options.textureSet) : nullptr;
    for (const auto& scene : options.sceneNames) {
        // Creates the entry before looking for the scene, so a scene without XML still appears in
        // the catalogue with an empty list.
        auto& units = catalogue[scene];
        const XmlElement* sceneElement = set ? set->child(scene) : nullptr;
        if (!sceneElement) {
            continue;
        }
        for (const std::string& folderName : {std::string("commonLang"), options.language}) {
            const XmlElement* folder = sceneElement->child(folderName);
            if (!folder) {
                continue;
            }
            std::string base = folderBase(options, scene, folderName == "commonLang");
            for (const auto& item : folder->children) {
                units.push_back(unitOf(item, scene, base));
            }
        }
    }
    return catalogue;
}

}  // namespace gpuEX::asset
