/*
 * Gives file-system tests a clean start by pointing process-wide folder settings at a temporary
 * folder, and puts them back afterwards.
 */
#pragma once

#include "platform/fs/ApplicationFolders.h"
#include "platform/fs/EncryptedLocalStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/LoopFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fstest {

// A fresh loop and a temporary folder per test, holding the data and config roots of the application.
class FsTest : public support::LoopTest {
protected:
    // The members below are already built when this body runs, so root can be used here.
    FsTest()
    {
        platform::fs::ApplicationFolders::dataRoot(root / "data");
        platform::fs::ApplicationFolders::configRoot(root / "config");
        platform::fs::testing::resetEncryptedLocalStore();
    }
    // Members are destroyed after this body, so the resets run while the temporary folder object
    // still exists.
    ~FsTest() override
    {
        platform::fs::testing::resetEncryptedLocalStore();
        platform::fs::testing::resetApplicationFolders();
    }

    // Makes missing parent folders and replaces a file that is already there.
    static void write(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    // A missing file reads as empty text, just like an empty file; check existence separately
    // where that matters.
    static std::string read(const std::filesystem::path& path)
    {
        std::string text;
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            std::size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
                text.append(buffer, got);
            }
            std::fclose(file);
        }
        return text;
    }

    support::TempFolder tempFolder{"qv-fs-test"};
    // Must stay below tempFolder: members are initialised in declaration order.
    const std::filesystem::path& root = tempFolder.path();
};

}  // namespace fstest
