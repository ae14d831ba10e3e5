#pragma once

#include <filesystem>
#include <string>

namespace platform::fs {

// Where the application's files live. The install folder holds what ships with the app (the executable's
// folder unless the host names another); the storage folder is private to the app and writable:
// <data root>/<application id>/storage/, the data root being $XDG_DATA_HOME or ~/.local/share. The config
// folder, <config root>/<application id>/ under $XDG_CONFIG_HOME or ~/.config, holds the protected store's key.
// Roots and the id are settable so that tests work in temporary folders. Folders are not created here.
class ApplicationFolders final {
public:
    // A single folder name (letters, digits, ".", "-", "_"; not "." or ".."); anything else throws ArgumentError.
    static void applicationId(const std::string& id);
    static std::string applicationId();

    static void installFolder(std::filesystem::path folder);
    static std::filesystem::path installFolder();

    static void dataRoot(std::filesystem::path folder);
    static std::filesystem::path dataRoot();
    static void configRoot(std::filesystem::path folder);
    static std::filesystem::path configRoot();

    // <data root>/<id>/: the app's own data: the storage folder and the protected store's items.
    static std::filesystem::path dataFolder();
    // <data root>/<id>/storage/.
    static std::filesystem::path storageFolder();
    // <config root>/<id>/.
    static std::filesystem::path configFolder();
};

namespace testing {
// The defaults again: id "kr.quillvane.hangul", roots from the environment, the executable's folder.
void resetApplicationFolders();
}  // namespace testing

}  // namespace platform::fs
