/*
 * Writes items to the encrypted store, drops its cached state to imitate a new run, and checks
 * what can be read back from disk. The tests look at the files too: no plain names or values,
 * tight permissions, and a fixed key size. Other tests damage the store or its key in several ways
 * and expect an empty store with one trace line that reveals nothing. The order matters
 * throughout: a change made to the files behind the store's back shows only after restart().
 */
#include "platform/fs/EncryptedLocalStore.h"

#include "tests/platform/fs/FsTestSupport.h"

#include "platform/core/Error.h"

#include <sys/stat.h>

using namespace platform;
using fs::EncryptedLocalStore;
namespace stdfs = std::filesystem;

namespace {

// Holds two recognisable markers, so a leak into the file or the trace can be found by a plain
// search.
const std::string TOKEN = R"({"accessToken":"ACCESS-123","refreshToken":"REFRESH-456"})";

class EncryptedLocalStoreTest : public fstest::FsTest {
protected:
    // What a new run of the app sees: nothing cached, the files read again.
    void restart() { fs::testing::resetEncryptedLocalStore(); }

    void expectNoSecretInTrace()
    {
        for (const auto& line : trace.lines()) {
            EXPECT_EQ(line.find("ACCESS-123"), std::string::npos) << line;
            EXPECT_EQ(line.find("REFRESH"), std::string::npos) << line;
        }
    }
};

// Masks off the file type bits so that the result compares directly with values such as 0600.
unsigned modeOf(const stdfs::path& path)
{
    struct stat info{};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

}  // namespace

TEST_F(EncryptedLocalStoreTest, ItemsSurviveARestartAndStayEncrypted)
{
    EXPECT_EQ(EncryptedLocalStore::getText("KAKAO_STORAGE"), std::nullopt);
    EncryptedLocalStore::setText("KAKAO_STORAGE", TOKEN);
    // The 0 and the 255 check that items are raw bytes, neither ended by a zero nor treated as
    // text.
    EncryptedLocalStore::setItem("bytes", {0, 1, 2, 255});
    // Without this the reads below could be answered from memory and would prove nothing about the
    // files.
    restart();
    EXPECT_EQ(EncryptedLocalStore::getText("KAKAO_STORAGE"), TOKEN);
    EXPECT_EQ(EncryptedLocalStore::getItem("bytes"), (EncryptedLocalStore::Bytes{0, 1, 2, 255}));

    auto onDisk = read(EncryptedLocalStore::storePath());
    EXPECT_EQ(onDisk.find("ACCESS-123"), std::string::npos);
    EXPECT_EQ(onDisk.find("KAKAO_STORAGE"), std::string::npos) << "names are secret too";
    EXPECT_EQ(modeOf(EncryptedLocalStore::keyPath()), 0600u);
    // The folder needs the execute bit to be entered, hence 0700 where the files have 0600.
    EXPECT_EQ(modeOf(EncryptedLocalStore::keyPath().parent_path()), 0700u);
    EXPECT_EQ(modeOf(EncryptedLocalStore::storePath()), 0600u);
    EXPECT_EQ(stdfs::file_size(EncryptedLocalStore::keyPath()), 32u);
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(EncryptedLocalStoreTest, RemoveAndResetForgetItems)
{
    EncryptedLocalStore::setText("a", "1");
    EncryptedLocalStore::setText("b", "2");
    EncryptedLocalStore::removeItem("a");
    // Removing a name that was never stored is not an error and must leave the other items alone.
    EncryptedLocalStore::removeItem("never there");
    restart();
    EXPECT_EQ(EncryptedLocalStore::getText("a"), std::nullopt);
    EXPECT_EQ(EncryptedLocalStore::getText("b"), "2");
    EncryptedLocalStore::reset();
    // Shows that the reset reached the disk and did not just clear the memory.
    restart();
    EXPECT_EQ(EncryptedLocalStore::getText("b"), std::nullopt);
    EXPECT_THROW(EncryptedLocalStore::setText("", "x"), core::ArgumentError);
}

// Whatever happened to the files, the store reads as empty, says so without contents, and works on.
TEST_F(EncryptedLocalStoreTest, ATamperedOrUnreadableStoreIsReportedAndTreatedAsEmpty)
{
    struct Case {
        std::string what;
        std::function<void()> damage;
        std::string line;
    };
    const std::string failed =
        "EncryptedLocalStore: the store failed its authentication (changed or damaged); it is treated as empty";
    const Case cases[] = {
        {"one bit flipped",
         [&] {
             auto bytes = read(EncryptedLocalStore::storePath());
             // Changes a single bit near the end and keeps the length, so only the authentication
             // can notice it.
             bytes[bytes.size() - 5] ^= 0x01;
             write(EncryptedLocalStore::storePath(), bytes);
         },
         failed},
        {"cut short",
         [&] {
             auto bytes = read(EncryptedLocalStore::storePath());
             write(EncryptedLocalStore::storePath(), bytes.substr(0, bytes.size() - 10));
         },
         failed},
        {"another key", [&] { write(EncryptedLocalStore::keyPath(), std::string(32, 'k')); }, failed},
        {"no key", [&] { stdfs::remove(EncryptedLocalStore::keyPath()); },
         "EncryptedLocalStore: the store has no key; it is unreadable and treated as empty"},
        {"not a store", [&] { write(EncryptedLocalStore::storePath(), "plain text"); },
         "EncryptedLocalStore: the store is not in a known format; it is treated as empty"},
        {"a short key", [&] { write(EncryptedLocalStore::keyPath(), "short"); },
         "EncryptedLocalStore: the key file does not hold a key; the store is treated as empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EncryptedLocalStore::setText("KAKAO_STORAGE", TOKEN);
        // A second item shows that the store is rejected as a whole, not item by item.
        EncryptedLocalStore::setText("other", "kept?");
        c.damage();
        restart();
        // Only what is traced while reading the damaged store should count.
        trace.clear();
        EXPECT_EQ(EncryptedLocalStore::getText("KAKAO_STORAGE"), std::nullopt);
        EXPECT_EQ(EncryptedLocalStore::getText("other"), std::nullopt) << "never half-read";
        // Two reads, yet one line: the damage is reported when the files are loaded, not at each
        // access.
        EXPECT_EQ(trace.lines(), (std::vector<std::string>{c.line}));
        expectNoSecretInTrace();
        // Clean slate for the next case.
        stdfs::remove(EncryptedLocalStore::storePath());
        // The key goes as well, because some cases leave a wrong or short one behind that would
        // spoil the next.
        stdfs::remove(EncryptedLocalStore::keyPath());
        restart();
    }
}

TEST_F(EncryptedLocalStoreTest, AKeyOthersCouldReadIsLimitedAgain)
{
    EncryptedLocalStore::setText("a", "1");
    ::chmod(EncryptedLocalStore::keyPath().c_str(), 0644);
    restart();
    // Loose permissions do not cost the user any data: the item still reads, the mode goes back to
    // 0600, and the trace tells of it.
    EXPECT_EQ(EncryptedLocalStore::getText("a"), "1");
    EXPECT_EQ(modeOf(EncryptedLocalStore::keyPath()), 0600u);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "EncryptedLocalStore: the key file was readable by others; it is limited to its user again"}));
}
