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

stdfs::path resolved(const stdfs::path& path)
{
    std::error_code error;
    auto result = stdfs::weakly_canonical(stdfs::absolute(path, error), error);
    return error ? stdfs::absolute(path).lexically_normal() : result;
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
