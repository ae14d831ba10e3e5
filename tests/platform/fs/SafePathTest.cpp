/*
 * Checks that SafePath keeps a relative name within its folder, both by the name's text and by the
 * symbolic links met on disk. One table holds names that must be refused, each with the reason the
 * error has to give; the other holds names that must be accepted, with the normalised path. The
 * folders and links are really made first, because the link cases depend on what the disk holds.
 */
#include "platform/fs/SafePath.h"

#include "tests/platform/fs/FsTestSupport.h"

#include "platform/core/Error.h"

using platform::fs::SafePath;
namespace stdfs = std::filesystem;

using SafePathTest = fstest::FsTest;

TEST_F(SafePathTest, NamesThatLeaveTheFolderAreRefused)
{
    auto folder = root / "storage";
    stdfs::create_directories(folder / "inside");
    stdfs::create_directories(root / "outside");
    stdfs::create_directory_symlink(root / "outside", folder / "linkOut");
    // secret.txt is never created, so this link dangles; it must be refused all the same.
    stdfs::create_symlink(root / "outside" / "secret.txt", folder / "fileLinkOut");
    struct Case {
        std::string name;
        std::string why;
    };
    // "inside/../../x" goes down one level and up two, ending one above the folder. The NUL case
    // passes its length of 3, as a plain literal would end at "a".
    const Case cases[] = {
        {"..", "its \"..\" parts climb out of the folder"},
        {"../outside/x", "its \"..\" parts climb out of the folder"},
        {"inside/../../x", "its \"..\" parts climb out of the folder"},
        {"a/b/../../../x", "its \"..\" parts climb out of the folder"},
        {"/etc/passwd", "it is absolute"},
        {"//x", "it is absolute"},
        {"linkOut/x.png", "a symbolic link on its way leads out of the folder"},
        {"linkOut", "a symbolic link on its way leads out of the folder"},
        {"fileLinkOut", "a symbolic link on its way leads out of the folder"},
        {std::string("a\0b", 3), "it holds a NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SafePath::join(folder, c.name);
            ADD_FAILURE() << "accepted";
        } catch (const platform::core::ArgumentError& error) {
            // The message must not carry the NUL byte itself, so a placeholder is expected in its
            // place.
            std::string shown = c.name.find('\0') == std::string::npos ? c.name : "(with a NUL byte)";
            EXPECT_EQ(error.message(), "SafePath::join refused the name \"" + shown + "\" under the folder \"" +
                                           folder.string() + "\": " + c.why +
                                           "; give a relative name that stays inside the folder");
        }
        // isInside answers false for the same names where join throws.
        EXPECT_FALSE(SafePath::isInside(folder, c.name));
    }
}

TEST_F(SafePathTest, NamesInsideTheFolderJoinNormalised)
{
    auto folder = root / "storage";
    stdfs::create_directories(folder / "inside");
    // This link's target stays in the folder, so it is accepted, and the joined path keeps the
    // link's name instead of its target.
    stdfs::create_directory_symlink(folder / "inside", folder / "linkIn");
    struct Case {
        std::string name;
        stdfs::path expected;
    };
    // Only a part that is exactly ".." climbs: "..a" and "b.." are ordinary names. "~" is not
    // expanded to a home folder either.
    const Case cases[] = {
        {"assets/scene1/a.png", folder / "assets/scene1/a.png"},
        {"./a//b", folder / "a/b"},
        {"inside/../a", folder / "a"},
        {"..a/b..", folder / "..a/b.."},
        {"linkIn/x", folder / "linkIn/x"},
        {"~/x", folder / "~/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SafePath::join(folder, c.name), c.expected);
    }
    // An empty name is not refused, and contains() accepts the path it joins to.
    EXPECT_TRUE(SafePath::contains(folder, SafePath::join(folder, "")));
}
