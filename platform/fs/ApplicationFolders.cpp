/*
 * Works out where the application is installed and where its data and configuration go. Folders
 * set by the program win; otherwise the roots come from the XDG variables, then from the home
 * folder. The application id is appended to a root on each call, so changing the id or a root
 * affects later results but not paths already handed out. These functions only compose paths and
 * create no folders.
 */
#include "platform/fs/ApplicationFolders.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

struct Settings {
    std::string id = "kr.quillvane.hangul";
    // An empty optional means no override, so the getter works out the folder anew on each call.
    std::optional<stdfs::path> install;
    std::optional<stdfs::path> data;
    std::optional<stdfs::path> config;
};

Settings& settings()
{
    static Settings instance;
    return instance;
}

stdfs::path home()
{
    const char* value = std::getenv("HOME");
    // An empty HOME counts as unset, and the temporary folder stands in for it.
    return value != nullptr && *value != '\0' ? stdfs::path(value) : stdfs::temp_directory_path();
}

// An XDG variable counts only when it names an absolute folder, as the XDG rules say.
stdfs::path xdgFolder(const char* variable, const char* fallback)
{
    // With HOME=/home/u and XDG_DATA_HOME unset, empty or relative, the data root is
    // /home/u/.local/share; with XDG_DATA_HOME=/srv/d it is /srv/d.
    const char* value = std::getenv(variable);
    if (value != nullptr && stdfs::path(value).is_absolute()) {
        return stdfs::path(value);
    }
    return home() / fallback;
}

}  // namespace

void ApplicationFolders::applicationId(const std::string& id)
{
    // The id becomes one path component: a slash would add levels or, in front, replace the root,
    // and "." or ".." would name the root or its parent. A length of 200 passes, 201 throws, and a
    // refused id leaves the old one in place.
    bool plain = !id.empty() && id != "." && id != ".." && id.size() <= 200 &&
                 std::all_of(id.begin(), id.end(), [](unsigned char c) {
                     // The lambda takes unsigned char because std::isalnum is undefined for
                     // negative char values.
                     return std::isalnum(c) || c == '.' || c == '-' || c == '_';
                 });
    if (!plain) {
        throw core::ArgumentError("ApplicationFolders::applicationId must be one folder name of letters, digits, "
                                  "\".\", \"-\" and \"_\", not \"" + id + "\"");
    }
    settings().id = id;
}

std::string ApplicationFolders::applicationId()
{
    return settings().id;
}

void ApplicationFolders::installFolder(stdfs::path folder)
{
    // Made absolute now, so a later change of working folder doesn't move it. From /opt/app,
    // "../data" becomes /opt/data; this works on the text alone and resolves no symlinks.
    settings().install = stdfs::absolute(folder).lexically_normal();
}

stdfs::path ApplicationFolders::installFolder()
{
    if (settings().install) {
        return *settings().install;
    }
    // The error_code overload reports failure without throwing, and the working folder is then
    // used. A link to /opt/app/bin/run gives /opt/app/bin.
    std::error_code error;
    auto executable = stdfs::read_symlink("/proc/self/exe", error);
    return error ? stdfs::current_path() : executable.parent_path();
}

void ApplicationFolders::dataRoot(stdfs::path folder)
{
    settings().data = stdfs::absolute(folder).lexically_normal();
}

stdfs::path ApplicationFolders::dataRoot()
{
    return settings().data ? *settings().data : xdgFolder("XDG_DATA_HOME", ".local/share");
}

void ApplicationFolders::configRoot(stdfs::path folder)
{
    settings().config = stdfs::absolute(folder).lexically_normal();
}

stdfs::path ApplicationFolders::configRoot()
{
    return settings().config ? *settings().config : xdgFolder("XDG_CONFIG_HOME", ".config");
}

stdfs::path ApplicationFolders::dataFolder()
{
    return dataRoot() / settings().id;
}

stdfs::path ApplicationFolders::storageFolder()
{
    // With data root /srv/d and id "demo" this is /srv/d/demo/storage.
    return dataFolder() / "storage";
}

stdfs::path ApplicationFolders::configFolder()
{
    return configRoot() / settings().id;
}

namespace testing {

void resetApplicationFolders()
{
    // Restores the default id and drops all three overrides in one assignment.
    settings() = Settings{};
}

}  // namespace testing

}  // namespace platform::fs
