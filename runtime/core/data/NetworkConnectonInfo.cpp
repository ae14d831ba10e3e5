/*
 * Derives the reason text and the connected flag once from the status; connected tests only for
 * non-zero, so 404 counts as connected, and toString writes a missing text as null without quotes.
 */
#include "runtime/core/data/NetworkConnectonInfo.h"

#include "runtime/types/NetworkStatusType.h"

namespace runtime::core::data {

NetworkConnectonInfo::NetworkConnectonInfo(std::int32_t status)
    : m_codeInfo(types::NetworkStatusType::getCodeInfo(status)), m_connected(status != 0), m_status(status)
{
}

std::string NetworkConnectonInfo::toString() const
{
    return "[NetworkConnectonInfo status=" + std::to_string(m_status) +
           " codeInfo=" + (m_codeInfo ? "\"" + *m_codeInfo + "\"" : std::string("null")) +
           " connected=" + (m_connected ? "true" : "false") + "]";
}

}  // namespace runtime::core::data
