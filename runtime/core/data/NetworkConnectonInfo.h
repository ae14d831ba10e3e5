#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace runtime::core::data {

// The result of one reachability probe. Fixed when it is made, so that the one last answer can be shared by
// every probe and every responder that keeps it.
class NetworkConnectonInfo final : public platform::core::Object {
public:
    // codeInfo and connected follow from the status: the reason text of the code, and status != 0.
    explicit NetworkConnectonInfo(std::int32_t status);

    // The reason text of the status; none for a code the table lacks, 0 included.
    const std::optional<std::string>& codeInfo() const { return m_codeInfo; }
    bool connected() const { return m_connected; }
    // The HTTP status of the answer; 0 when no answer came.
    std::int32_t status() const { return m_status; }

    std::string toString() const override;

private:
    std::optional<std::string> m_codeInfo;
    bool m_connected = false;
    std::int32_t m_status = 0;
};

}  // namespace runtime::core::data
