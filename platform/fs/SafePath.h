#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::fs {

// Joins a name that came from outside (a server list, an XML file, a record) onto a folder, and refuses any
// result that would leave the folder. Every module that writes or deletes under a name it was given builds
// the path here.
class SafePath final {
public:
    // folder / name, lexically normalised ("a/./b" is "a/b"). Throws ArgumentError, naming the folder and the
    // name, when the name is absolute, holds a NUL byte, climbs out with "..", or reaches through a symbolic
    // link (anywhere on the way, the last part included) to a place outside the folder. "" and "." give the
    // folder itself. A name may have several parts ("assets/scene1/a.png").
    static std::filesystem::path join(const std::filesystem::path& folder, std::string_view name);

    // Whether join would accept the name.
    static bool isInside(const std::filesystem::path& folder, std::string_view name);

    // Whether path lies in folder or is folder, by lexical and by resolved (links followed) form.
    static bool contains(const std::filesystem::path& folder, const std::filesystem::path& path);
};

}  // namespace platform::fs
