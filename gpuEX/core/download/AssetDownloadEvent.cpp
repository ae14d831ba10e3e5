/*
 * Gives the download event its text form: the data, then both byte counts, which are still NaN
 * where no one has set them.
 */
#include "gpuEX/core/download/AssetDownloadEvent.h"

#include "platform/core/Value.h"

namespace gpuEX::core::download {

std::string AssetDownloadEvent::toString() const
{
    using platform::core::Value;
    return formatToString("AssetDownloadEvent", "data=" + data().toText() + " bytesLoaded=" +
                                                    Value(m_bytesLoaded).toText() + " bytesTotal=" +
                                                    Value(m_bytesTotal).toText());
}

}  // namespace gpuEX::core::download
