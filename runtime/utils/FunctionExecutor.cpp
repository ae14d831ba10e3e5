#include "runtime/utils/FunctionExecutor.h"

namespace runtime::utils {

void FunctionExecutor::execute()
{
    // Copies: the call may dispose this very executor.
    auto func = m_func;
    auto args = m_args;
    func.call(args);
}

void FunctionExecutor::dispose()
{
    m_func = {};
    m_args.clear();
}

void FunctionHandler::execute()
{
    auto func = std::move(m_func);
    auto args = std::move(m_args);
    dispose();
    func.call(args);
}

}  // namespace runtime::utils
