#include "fuzz/FuzzTargets.h"

#include "tests/support/TempFolder.h"

#include "platform/core/Error.h"
#include "platform/fs/SafePath.h"

#include <deque>
#include <filesystem>

namespace fuzz {

namespace {

namespace stdfs = std::filesystem;

// A folder with links of every kind in it: inside, up, to the root, dangling outside, a loop, and out again
// through a subfolder.
struct LinkedFolder {
    support::TempFolder root{"qv-fuzz-safepath"};
    stdfs::path folder = root / "box";

    LinkedFolder()
    {
        stdfs::create_directories(folder / "sub" / "deeper");
        stdfs::create_directories(root / "outside");
        stdfs::create_directory_symlink("sub", folder / "in");
        stdfs::create_directory_symlink("..", folder / "up");
        stdfs::create_directory_symlink("/", folder / "abs");
        stdfs::create_symlink("../outside/missing", folder / "far");
        stdfs::create_symlink("self", folder / "self");
        stdfs::create_directory_symlink("../..", folder / "sub" / "back");
        stdfs::create_symlink("../deeper/../../in/deeper", folder / "sub" / "deeper" / "round");
    }
};

// The path with every link on it followed as the file system follows them; empty for a loop (more than 40).
stdfs::path followLinks(const stdfs::path& path)
{
    std::deque<stdfs::path> parts;
    for (const auto& part : stdfs::absolute(path).relative_path()) {
        parts.push_back(part);
    }
    stdfs::path current = "/";
    int links = 0;
    while (!parts.empty()) {
        const stdfs::path part = parts.front();
        parts.pop_front();
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            current = current.parent_path();
            continue;
        }
        const stdfs::path next = current / part;
        std::error_code error;
        if (!stdfs::is_symlink(stdfs::symlink_status(next, error))) {
            current = next;
            continue;
        }
        if (++links > 40) {
            return {};
        }
        const stdfs::path target = stdfs::read_symlink(next, error);
        const stdfs::path targetPath = target.relative_path();
        const std::vector<stdfs::path> targetParts(targetPath.begin(), targetPath.end());
        parts.insert(parts.begin(), targetParts.begin(), targetParts.end());
        if (target.is_absolute()) {
            current = "/";
        }
    }
    return current;
}

bool within(const stdfs::path& path, const stdfs::path& folder)
{
    const auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

// Any name joined onto a folder full of links: an accepted result stays in the folder, by its text and once
// its links are followed; isInside agrees with join.
void safePath(std::string_view input)
{
    static const LinkedFolder fixture;
    const auto& folder = fixture.folder;
    stdfs::path joined;
    try {
        joined = platform::fs::SafePath::join(folder, input);
    } catch (const platform::core::ArgumentError&) {
        check(!platform::fs::SafePath::isInside(folder, input), "isInside refuses what join refuses");
        return;
    }
    check(platform::fs::SafePath::isInside(folder, input), "isInside accepts what join accepts");
    check(within(joined, folder), "an accepted name stays in the folder by its text");
    const auto followed = followLinks(joined);
    check(followed.empty() || within(followed, followLinks(folder)), "an accepted name stays in the folder through its links");
}

}  // namespace fuzz
