/*
 * Turns unit locations between text and filesystem form: unitPath resolves a relative path under a
 * base folder, and folderURL gives a base its URL text.
 */
#include "gpuEX/asset/UnitPath.h"

#include "platform/fs/File.h"
#include "platform/fs/SafePath.h"

namespace gpuEX::asset {

std::filesystem::path unitPath(const std::string& storageURL, const std::string& relativePath)
{
    auto folder = platform::fs::File::fromText(storageURL)->path();
    return platform::fs::SafePath::join(folder, relativePath);
}

std::string folderURL(const std::filesystem::path& folder)
{
    std::string url = platform::fs::File(folder).url();
    if (url.empty() || url.back() != '/') {
        url += "/";
    }
    return url;
}

}  // namespace gpuEX::asset
