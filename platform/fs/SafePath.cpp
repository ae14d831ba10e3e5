#include "platform/fs/SafePath.h"

#include "platform/core/Error.h"

#include <system_error>

namespace platform::fs {

namespace {

namespace stdfs = std::filesystem;

// Whether the normalised path starts with every part of the normalised folder.
bool startsWith(const stdfs::path& path, const stdfs::path& folder)
{
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f) {
        if (f->empty()) {
            continue;  // the empty part a trailing "/" leaves
        }
        while (p != path.end() && p->empty()) {
            ++p;
        }
        if (p == path.end() || *p != *f) {
            return false;
        }
        ++p;
    }
    return true;
}

// The path with every symbolic link on it followed, dangling ones included (weakly_canonical stops at a link
// whose target is missing, yet writing through such a link creates its target). Parts after a missing one are
// kept as they stand. More than 40 links on the way count as a loop and leave the path where it got to.
stdfs::path resolved(const stdfs::path& path, int depth = 0)
{
    auto absolute = stdfs::absolute(path).lexically_normal();
    stdfs::path current = absolute.root_path();
    auto relative = absolute.relative_path();
    for (const auto& part : relative) {
        if (part.empty()) {
            continue;
        }
        auto next = current / part;
        std::error_code error;
        auto status = stdfs::symlink_status(next, error);
        if (!error && stdfs::is_symlink(status) && depth < 40) {
            auto target = stdfs::read_symlink(next, error);
            if (!error) {
                next = resolved(target.is_absolute() ? target : current / target, depth + 1);
            }
        }
        current = next.lexically_normal();
    }
    return current;
}

std::string refusal(const stdfs::path& folder, std::string_view name, const std::string& why)
{
    return "SafePath::join refused the name \"" + std::string(name) + "\" under the folder \"" + folder.string() +
           "\": " + why + "; give a relative name that stays inside the folder";
}

}  // namespace

bool SafePath::contains(const stdfs::path& folder, const stdfs::path& path)
{
    auto base = stdfs::absolute(folder).lexically_normal();
    auto lexical = stdfs::absolute(path).lexically_normal();
    if (!startsWith(lexical, base)) {
        return false;
    }
    return startsWith(resolved(path), resolved(folder));
}

stdfs::path SafePath::join(const stdfs::path& folder, std::string_view name)
{
    if (name.find('\0') != std::string_view::npos) {
        throw core::ArgumentError(refusal(folder, "(with a NUL byte)", "it holds a NUL byte"));
    }
    stdfs::path relative{std::string(name)};
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        throw core::ArgumentError(refusal(folder, name, "it is absolute"));
    }
    auto base = folder.lexically_normal();
    auto joined = (base / relative).lexically_normal();
    if (!startsWith(stdfs::absolute(joined).lexically_normal(), stdfs::absolute(base).lexically_normal())) {
        throw core::ArgumentError(refusal(folder, name, "its \"..\" parts climb out of the folder"));
    }
    if (!startsWith(resolved(joined), resolved(base))) {
        throw core::ArgumentError(refusal(folder, name, "a symbolic link on its way leads out of the folder"));
    }
    return joined;
}

bool SafePath::isInside(const stdfs::path& folder, std::string_view name)
{
    try {
        join(folder, name);
        return true;
    } catch (const core::ArgumentError&) {
        return false;
    }
}

}  // namespace platform::fs
