/*
 * Replaces the native start-up with trace lines; initialize() skips the base version, so it
 * creates no context and ignores the listener.
 */
#include "runtime/basic/BasicWeb.h"

#include "platform/core/Trace.h"

namespace runtime::basic {

BasicWeb::BasicWeb()
{
    platform::core::trace("BasicWeb construct");
}

void BasicWeb::initialize(const platform::core::Function& /*logListener*/)
{
    platform::core::trace("Basic initialized");
}

}  // namespace runtime::basic
