/*
 * Writes, replaces, appends to and reads real files under the fixture's root, then checks
 * contents, modes and folder listings. The listings matter as much as the contents: they show that
 * a replace leaves no temporary behind, whether it succeeds or fails.
 */
#include "platform/fs/FileIO.h"

#include "tests/platform/fs/FsTestSupport.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <sys/stat.h>

using platform::fs::FileIO;
namespace stdfs = std::filesystem;

using FileIOTest = fstest::FsTest;

namespace {
// Sorted because directory iteration has no set order, and the tests compare whole lists.
std::vector<std::string> namesIn(const stdfs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : stdfs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

// A hard link to the old file keeps the old bytes: the record was replaced by a rename, not rewritten in
// place, so no reader could have seen a mix of both.
TEST_F(FileIOTest, ReplacingARecordIsAtomic)
{
    auto record = root / "data" / "downloadInfo.xml";
    write(record, "<downloadInfo version=\"1\" complete=\"false\"/>");
    stdfs::create_hard_link(record, root / "data" / "old-view");
    FileIO::writeAtomically(record, std::string("<downloadInfo version=\"1\" complete=\"true\"/>"));
    EXPECT_EQ(read(record), "<downloadInfo version=\"1\" complete=\"true\"/>");
    EXPECT_EQ(read(root / "data" / "old-view"), "<downloadInfo version=\"1\" complete=\"false\"/>");
    EXPECT_EQ(namesIn(root / "data"), (std::vector<std::string>{"downloadInfo.xml", "old-view"})) << "no temporary left";
}

TEST_F(FileIOTest, AFailedReplaceLeavesTheOldRecordAndNoTemporary)
{
    auto folder = root / "data";
    stdfs::create_directories(folder / "record.xml");  // a folder where the file should go: rename fails
    // Something inside the folder lets the test show that the failed replace did not disturb what
    // was there.
    write(folder / "record.xml" / "keep", "kept");
    EXPECT_THROW(FileIO::writeAtomically(folder / "record.xml", std::string("new")), platform::core::IOError);
    EXPECT_EQ(read(folder / "record.xml" / "keep"), "kept");
    // The temporary must be cleaned up on the error path too, before the exception reaches the
    // caller.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"record.xml"}));
}

TEST_F(FileIOTest, WritesCreateMissingFoldersAndKeepTheirMode)
{
    auto path = root / "data" / "a" / "b" / "c.bin";
    // Neither "a" nor "b" exists yet, so the write must create both. The 0600 is the mode the
    // finished file must have.
    FileIO::writeAtomically(path, std::vector<std::uint8_t>{1, 2, 3}, 0600);
    EXPECT_EQ(FileIO::readBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Adds to the end and keeps the rest: three bytes become four.
    FileIO::append(path, {4});
    EXPECT_EQ(FileIO::readBytes(path), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    try {
        FileIO::readBytes(root / "missing");
        // Reached only if no exception came. The try block stands in for EXPECT_THROW because the
        // message is checked as well.
        ADD_FAILURE() << "no error";
    } catch (const platform::core::IOError& error) {
        // The message names the operation, the full path in quotes and the system's reason.
        EXPECT_EQ(error.message(), "FileIO::readBytes: cannot use \"" + (root / "missing").string() +
                                       "\": No such file or directory");
    }
}
