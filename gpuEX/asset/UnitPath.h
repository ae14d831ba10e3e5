#pragma once

#include <filesystem>
#include <string>

namespace gpuEX::asset {

// The file of a unit: its relative path (from the configuration) joined onto the unit's base folder (a file URL
// or a path) through SafePath, so a path from outside never leaves that folder (ArgumentError otherwise).
std::filesystem::path unitPath(const std::string& storageURL, const std::string& relativePath);

// The folder as a file URL ending in "/", the form of SceneData::storageURL.
std::string folderURL(const std::filesystem::path& folder);

}  // namespace gpuEX::asset
