#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace gpuEX::events {

// The pipeline's notices on its handler; a plain DataBaseEvent with the pipeline's type texts.
class AssetEvent : public runtime::events::DataBaseEvent {
public:
    static inline const std::string INITIALIZED = "AssetManagerEvent/initialized";
    static inline const std::string ASSET_LOAD_COMPLETE = "AssetManagerEvent/asset_load_complete";
    // The assets cannot be used (a file name the storage folder refuses, a file that cannot be read or
    // decoded ...): no retry helps. The data names the file and the reason.
    static inline const std::string ASSET_DAMAGED = "AssetManagerEvent/asset_damaged";

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace gpuEX::events
