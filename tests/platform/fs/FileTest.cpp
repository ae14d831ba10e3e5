/*
 * Exercises File on a real disk: the tests lay out files under a temporary root, act through File
 * and compare the outcome, in several places by std::filesystem or the fixture's own read()
 * instead of File itself. The fixture points the application's data and config roots into that
 * temporary folder before a test body starts, which is why expected paths are built from root.
 * Refusals are part of the contract, with IOError for what the disk forbids and ArgumentError for
 * names and ids that are not accepted.
 */
#include "platform/fs/File.h"

#include "tests/platform/fs/FsTestSupport.h"

#include "platform/core/Error.h"

using namespace platform;
using fs::File;
namespace stdfs = std::filesystem;

using FileTest = fstest::FsTest;

TEST_F(FileTest, TheApplicationFoldersFollowTheRootsAndTheId)
{
    // The id becomes one folder name below both roots; storage gets a further "storage" level, the
    // config folder does not.
    fs::ApplicationFolders::applicationId("kr.example.app");
    EXPECT_EQ(File::applicationStorageDirectory()->path(), root / "data" / "kr.example.app" / "storage");
    EXPECT_EQ(fs::ApplicationFolders::configFolder(), root / "config" / "kr.example.app");
    fs::ApplicationFolders::installFolder(root / "install");
    EXPECT_EQ(File::fromText("app:/art/menu.json")->path(), root / "install" / "art" / "menu.json");
    // The text is a URL, so %20 has to arrive on disk as a space.
    EXPECT_EQ(File::fromText("app-storage:/assets/a%20b.xml")->path(),
              root / "data" / "kr.example.app" / "storage" / "assets" / "a b.xml");
    for (const std::string id : {"", "..", "a/b", "a b"}) {
        EXPECT_THROW(fs::ApplicationFolders::applicationId(id), core::ArgumentError) << id;
    }
    // The reset drops the install folder set above, so the next line sees the default: the folder
    // of the running executable, which /proc/self/exe gives on Linux.
    fs::testing::resetApplicationFolders();
    EXPECT_EQ(fs::ApplicationFolders::installFolder(), stdfs::read_symlink("/proc/self/exe").parent_path());
}

TEST_F(FileTest, FoldersAreListedMadeAndDeleted)
{
    auto folder = core::make<File>(root / "storage");
    EXPECT_FALSE(folder->exists());
    // Neither "storage" nor "assets" exists yet, so createDirectory has to make the missing
    // parents too.
    folder->resolvePath("assets/scene1")->createDirectory();
    // b.txt is written before a.txt, so the sorted listing expected below does not simply repeat
    // the order of creation.
    write(root / "storage" / "assets" / "b.txt", "b");
    write(root / "storage" / "assets" / "a.txt", "a");
    auto assets = folder->resolvePath("assets");
    EXPECT_TRUE(assets->isDirectory());
    std::vector<std::string> names;
    for (const auto& entry : assets->getDirectoryListing()) {
        names.push_back(entry->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt", "scene1"}));
    EXPECT_EQ(assets->resolvePath("a.txt")->size(), 1);
    EXPECT_EQ(assets->resolvePath("a.txt")->extension(), "txt");

    // The refused deletions must change nothing: a.txt is still needed two lines further down.
    EXPECT_THROW(assets->deleteDirectory(), core::IOError) << "not empty";
    EXPECT_THROW(assets->deleteFile(), core::IOError) << "a folder";
    assets->resolvePath("a.txt")->deleteFile();
    EXPECT_THROW(assets->resolvePath("a.txt")->deleteFile(), core::IOError) << "gone";
    assets->deleteDirectory(true);
    EXPECT_FALSE(assets->exists());
    EXPECT_THROW(assets->getDirectoryListing(), core::IOError);
}

TEST_F(FileTest, ARecursiveDeleteRemovesLinksWithoutFollowingThem)
{
    // The file lies outside the deleted tree and is reachable from it only through "link". A
    // delete that followed the link would take keep.txt with it.
    write(root / "outside" / "keep.txt", "keep");
    stdfs::create_directories(root / "storage" / "assets");
    stdfs::create_directory_symlink(root / "outside", root / "storage" / "assets" / "link");
    core::make<File>(root / "storage" / "assets")->deleteDirectory(true);
    EXPECT_FALSE(stdfs::exists(root / "storage" / "assets"));
    EXPECT_EQ(read(root / "outside" / "keep.txt"), "keep");
}

TEST_F(FileTest, MoveToRenamesAndRespectsAnExistingDestination)
{
    write(root / "a.txt", "first");
    write(root / "b.txt", "second");
    auto file = core::make<File>(root / "a.txt");
    // Without the overwrite flag the move must fail and leave both files alone, since the next
    // line moves the same a.txt again.
    EXPECT_THROW(file->moveTo(core::make<File>(root / "b.txt")), core::IOError);
    file->moveTo(core::make<File>(root / "b.txt"), true);
    EXPECT_EQ(read(root / "b.txt"), "first");
    EXPECT_FALSE(stdfs::exists(root / "a.txt"));
    // The object follows its file, so the next move starts from b.txt; its target folders do not
    // exist and moveTo makes them.
    EXPECT_EQ(file->path(), root / "b.txt");
    file->moveTo(core::make<File>(root / "new" / "folder" / "c.txt"));
    EXPECT_EQ(read(root / "new" / "folder" / "c.txt"), "first");
}

TEST_F(FileTest, UrlsRoundTripThroughFromText)
{
    // A raw "%" would read as the start of an escape and a raw "#" as the start of a fragment. The
    // file is never created: only the path's text matters here.
    auto file = core::make<File>(root / "한 글" / "a%b#c.txt");
    auto url = file->url();
    // With position 0, rfind can match only at the very start, so this is a prefix test.
    EXPECT_EQ(url.rfind("file:///", 0), 0u);
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_EQ(url.find('#'), std::string::npos);
    EXPECT_EQ(File::fromText(url)->path(), file->path());
}

TEST_F(FileTest, SafeResolveRefusesOutsideNames)
{
    auto storage = File::applicationStorageDirectory();
    EXPECT_EQ(storage->safeResolve("assets/x.png")->path(), storage->path() / "assets" / "x.png");
    EXPECT_THROW(storage->safeResolve("../../config/x"), core::ArgumentError);
}
