#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <limits>
#include <string>

namespace gpuEX::core::download {

// Progress and completion of the asset download. Like every DataBaseEvent its copy is a plain DataBaseEvent,
// so a listener reads the fields from the event it was given, never from a re-sent copy.
class AssetDownloadEvent : public runtime::events::DataBaseEvent {
public:
    static inline const std::string PROGRESS_ASSET_DOWNLOAD = "progress_asset_download";
    static inline const std::string COMPLETE_ASSET_DOWNLOAD = "complete_asset_download";

    using DataBaseEvent::DataBaseEvent;

    double bytesLoaded() const { return m_bytesLoaded; }
    void bytesLoaded(double value) { m_bytesLoaded = value; }
    double bytesTotal() const { return m_bytesTotal; }
    void bytesTotal(double value) { m_bytesTotal = value; }
    double percent() const { return m_bytesLoaded / m_bytesTotal; }

    std::string toString() const override;

private:
    double m_bytesLoaded = std::numeric_limits<double>::quiet_NaN();
    double m_bytesTotal = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace gpuEX::core::download
