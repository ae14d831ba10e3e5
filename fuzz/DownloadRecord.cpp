#include "fuzz/FuzzTargets.h"

#include "tests/support/TempFolder.h"

#include "gpuEX/core/DownloadRecord.h"

#include "platform/core/Trace.h"

#include <fstream>

namespace fuzz {

// The record file as found on disk; a record it gives, written and read again, is the same record.
void downloadRecord(std::string_view input)
{
    static const support::TempFolder folder("qv-fuzz-record");
    platform::core::testing::TraceCapture quiet;
    using gpuEX::core::DownloadRecord;
    {
        std::ofstream out(folder / DownloadRecord::FILE_NAME, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    auto record = DownloadRecord::read(folder.path());
    if (!record) {
        return;
    }
    record->write(folder.path());
    auto again = DownloadRecord::read(folder.path());
    check(again.has_value(), "a written record reads back");
    check(*again == *record, "a written record reads back as the same record");
}

}  // namespace fuzz
