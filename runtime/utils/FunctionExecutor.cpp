/*
 * Runs a stored call from local copies of its function, arguments and owner, so that the call can
 * finish even when it disposes its own executor.
 */
#include "runtime/utils/FunctionExecutor.h"

#include "platform/core/Trace.h"

namespace runtime::utils {

void FunctionExecutor::dropIfGone() const
{
    if (!m_func.isEmpty() && !m_func.isAlive()) {
        platform::core::trace("FunctionExecutor: the object of a stored call is gone; the call is dropped");
    }
}

void FunctionExecutor::execute()
{
    dropIfGone();
    // Copies: the call may dispose this very executor.
    auto func = m_func;
    auto args = m_args;
    auto owner = m_owner;
    func.call(args);
}

void FunctionExecutor::dispose()
{
    m_func = {};
    m_args.clear();
    m_owner.reset();
}

void FunctionHandler::execute()
{
    dropIfGone();
    auto func = std::move(m_func);
    auto args = std::move(m_args);
    auto owner = std::move(m_owner);
    // Emptied before the call: a function that calls execute() again finds nothing stored, so it
    // cannot run twice.
    dispose();
    func.call(args);
}

}  // namespace runtime::utils
