/*
 * Turns the download record into a small XML text and back. write() stores what toXml() builds,
 * and read() takes the same attributes and url list from the parsed file, so a change to one side
 * needs the same change on the other.
 */
#include "gpuEX/core/DownloadRecord.h"

#include "gpuEX/utils/XmlText.h"
#include "runtime/net/XmlDocument.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/fs/FileIO.h"

namespace gpuEX::core {

using utils::XmlText;

std::optional<DownloadRecord> DownloadRecord::read(const std::filesystem::path& folder)
{
    auto path = folder / FILE_NAME;
    // The overload with an error code makes a failed check read as "no record" instead of
    // throwing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return std::nullopt;
    }
    std::string text;
    try {
        text = platform::fs::FileIO::readText(path);
    } catch (const platform::core::Error& error) {
        platform::core::trace(error.message());
        return std::nullopt;
    }
    std::string reason;
    auto document = runtime::net::XmlDocument::parse(text, &reason);
    if (!document || !document->root()) {
        platform::core::trace("The download record", path.string(), "is no XML:", reason);
        return std::nullopt;
    }
    const auto& root = *document->root();
    DownloadRecord record;
    record.version = root.attribute("version").value_or("");
    // Just the exact text "true" counts: a missing attribute, "TRUE" or "1" reads as not complete,
    // the cautious side.
    record.complete = root.attribute("complete").value_or("") == "true";
    if (const auto* list = root.child("downloaded")) {
        for (const auto& url : list->children) {
            record.downloaded.push_back(XmlText::trimmedText(url));
        }
    }
    return record;
}

std::string DownloadRecord::toXml() const
{
    std::string text = "<downloadInfo version=\"" + XmlText::escape(version) + "\" complete=\"" +
                       (complete ? "true" : "false") + "\"";
    // Without urls the root closes itself; read() then finds no "downloaded" child and leaves the
    // list empty.
    if (downloaded.empty()) {
        return text + "/>";
    }
    text += "><downloaded>";
    for (const auto& url : downloaded) {
        text += "<url>" + XmlText::escape(url) + "</url>";
    }
    return text + "</downloaded></downloadInfo>";
}

void DownloadRecord::write(const std::filesystem::path& folder) const
{
    platform::fs::FileIO::writeAtomically(folder / FILE_NAME, toXml());
}

}  // namespace gpuEX::core
