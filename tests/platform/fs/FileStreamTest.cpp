/*
 * Runs file streams in both their forms: synchronous ones that throw on failure, and asynchronous
 * ones that do their work on later turns of the loop and report by events. A fixture helper builds
 * a stream whose events go into a recorder and into lists of byte counts, which the tests compare
 * after stepping the loop. Small chunk sizes make the number of turns predictable. Several tests
 * also check that a written file appears only once it is complete.
 */
#include "platform/fs/FileStream.h"

#include "tests/platform/fs/FsTestSupport.h"

#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "tests/support/EventRecorder.h"

using namespace platform;
using fs::File;
using fs::FileMode;
using fs::FileStream;
namespace stdfs = std::filesystem;

namespace {

class FileStreamTest : public fstest::FsTest {
protected:
    // The chunk size is static and so shared by all streams. Putting back 1 << 20, which is
    // 1048576 bytes, keeps a test's tiny value from reaching the next one.
    ~FileStreamTest() override { FileStream::chunkBytes(1 << 20); }

    // The listeners capture the fixture and write into its members, so a stream made here must not
    // send events after the fixture is gone. Streams made in one test share the same recorder and
    // lists.
    std::shared_ptr<FileStream> watched()
    {
        auto stream = core::make<FileStream>();
        for (const auto& type : {"progress", "complete", "outputProgress", "close", "ioError"}) {
            recorder->listen(stream, type, "stream");
        }
        stream->addEventListener("progress", core::Function::of("progress", [this](events::ProgressEvent& e) {
                                     progress.emplace_back(e.bytesLoaded(), e.bytesTotal());
                                 }));
        stream->addEventListener("outputProgress",
                                 core::Function::of("output", [this](fs::OutputProgressEvent& e) {
                                     pending.push_back(e.bytesPending());
                                 }));
        stream->addEventListener("ioError", core::Function::of("error", [this](events::IOErrorEvent& e) {
                                     errorText = e.text();
                                 }));
        return stream;
    }

    std::shared_ptr<support::EventRecorder> recorder = core::make<support::EventRecorder>();
    std::vector<std::pair<double, double>> progress;
    std::vector<double> pending;
    std::string errorText;
};

}  // namespace

TEST_F(FileStreamTest, SyncWritesReplaceAtCloseAndReadBack)
{
    auto file = core::make<File>(root / "missing" / "folders" / "record.txt");
    FileStream writer;
    writer.open(file, FileMode::WRITE);
    writer.writeUTFBytes("한글 record");
    EXPECT_FALSE(file->exists()) << "held until close";
    writer.close();
    FileStream reader;
    reader.open(file, FileMode::READ);
    // Two Hangul syllables of 3 bytes each plus the 7 bytes of " record" make 13.
    EXPECT_EQ(reader.bytesAvailable(), 13u);
    EXPECT_EQ(reader.readUTFBytes(6), "한글");
    // A length of 0 asks for everything that is left, not for nothing.
    EXPECT_EQ(reader.readUTFBytes(0), " record");
    EXPECT_THROW(reader.readBytes(1), fs::EOFError);
    // Writing to a stream opened for reading is a different error from running past the end above.
    EXPECT_THROW(reader.writeUTFBytes("x"), core::IOError);
    reader.close();

    FileStream updater;
    updater.open(file, FileMode::UPDATE);
    // Skips the 6 bytes of Hangul and the space, so the write lands on the "r". Update mode
    // replaces that one byte and keeps the rest.
    updater.position(7);
    updater.writeUTFBytes("R");
    updater.close();
    FileStream appender;
    appender.open(file, FileMode::APPEND);
    appender.writeUTFBytes("!");
    appender.close();
    EXPECT_EQ(read(file->path()), "한글 Record!");
    // A synchronous open throws straight away when there is nothing to read.
    EXPECT_THROW(FileStream().open(core::make<File>(root / "none"), FileMode::READ), core::IOError);
}

TEST_F(FileStreamTest, AStreamDroppedWithoutCloseLeavesTheOldRecord)
{
    write(root / "record.txt", "old");
    {
        // The inner scope destroys the writer without close(), and that must discard the data
        // instead of saving half a record.
        FileStream writer;
        writer.open(core::make<File>(root / "record.txt"), FileMode::WRITE);
        writer.writeUTFBytes("half a rec");
    }
    EXPECT_EQ(read(root / "record.txt"), "old");
}

TEST_F(FileStreamTest, AnAsyncReadArrivesInChunksOnLaterTurns)
{
    write(root / "texture.atf", std::string(10, 'a'));
    // Ten bytes in chunks of 4 arrive as 4, 4 and 2, giving the running totals 4, 8 and 10 checked
    // below.
    FileStream::chunkBytes(4);
    auto stream = watched();
    stream->openAsync(core::make<File>(root / "texture.atf"), FileMode::READ);
    EXPECT_TRUE(recorder->entries().empty()) << "nothing inside openAsync";
    stepFrames(1);
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"progress"}));
    EXPECT_EQ(stream->bytesAvailable(), 4u) << "the first chunk is readable at its progress";
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"progress", "progress", "progress", "complete"}));
    EXPECT_EQ(progress, (std::vector<std::pair<double, double>>{{4, 10}, {8, 10}, {10, 10}}));
    EXPECT_EQ(stream->readUTFBytes(10), std::string(10, 'a'));
    stream->close();
    // The close event also waits for the loop, so it cannot be expected right after close().
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types().back(), "close");
}

TEST_F(FileStreamTest, AnAsyncWriteSendsCloseOnceTheFileIsOnDisk)
{
    FileStream::chunkBytes(4);
    auto path = root / "data" / "assets" / "scene1" / "a.png";
    // Watches the stream's lifetime without prolonging it.
    std::weak_ptr<FileStream> weak;
    {
        auto stream = watched();
        weak = stream;
        stream->openAsync(core::make<File>(path), FileMode::WRITE);
        stream->writeBytes(std::vector<std::uint8_t>(10, 7));
        stream->close();
    }
    // The test's own pointer is gone by now, so the pending write itself must be holding the
    // stream.
    EXPECT_FALSE(weak.expired()) << "a write under way keeps its stream";
    EXPECT_FALSE(stdfs::exists(path));
    stepFrames(1);
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"outputProgress"}));
    EXPECT_FALSE(stdfs::exists(path)) << "replaced only when complete";
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"outputProgress", "outputProgress", "outputProgress", "close"}));
    // What is still to be written after each chunk: 10 - 4 = 6, then 2, then 0.
    EXPECT_EQ(pending, (std::vector<double>{6, 2, 0}));
    EXPECT_EQ(read(path), std::string(10, '\x07'));
    // Exactly one entry in the folder, so no temporary file remains beside the result.
    EXPECT_EQ(std::distance(stdfs::directory_iterator(path.parent_path()), stdfs::directory_iterator()), 1);
    // Once closed, nothing may hold the stream any longer, or each write would leak one.
    EXPECT_TRUE(weak.expired());
}

TEST_F(FileStreamTest, AsyncFailuresArriveAsIOErrors)
{
    auto stream = watched();
    // Unlike the synchronous open, a missing file does not throw here. The failure comes as an
    // event on a later turn.
    stream->openAsync(core::make<File>(root / "missing.bin"), FileMode::READ);
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"ioError"}));
    EXPECT_EQ(errorText, "Error #3003: File or directory does not exist: " + (root / "missing.bin").string() +
                             " (No such file or directory)");

    // The second stream reports to the same recorder, so the first one's error has to go.
    recorder->clear();
    write(root / "blocker", "a file where a folder should be");
    auto writer = watched();
    // "blocker" is a plain file, so no folder of that name can be made for the target.
    writer->openAsync(core::make<File>(root / "blocker" / "a.bin"), FileMode::WRITE);
    writer->writeUTFBytes("x");
    writer->close();
    loop().runUntilIdle();
    // A failed write ends with the error alone: no progress is reported and no close follows, even
    // though close() was called.
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"ioError"}));
}
