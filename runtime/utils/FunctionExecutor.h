#pragma once

#include "platform/core/Function.h"
#include "platform/core/Object.h"

#include <memory>
#include <utility>

namespace runtime::utils {

// A stored call: a function with its arguments, run any number of times until it is disposed. Like every
// pending call of the runtime (deferred calls, alarms) it keeps its function's object alive while it holds the
// call, so a call stored for later runs even when nobody else keeps the object; dispose() lets go of it.
class FunctionExecutor : public platform::core::Object {
public:
    template <class... A>
    explicit FunctionExecutor(platform::core::Function func, A&&... args)
        : m_func(std::move(func)), m_args{platform::core::Value(std::forward<A>(args))...}, m_owner(m_func.lockOwner())
    {
    }

    // Calls the function with the stored arguments; a disposed call does nothing. A call whose object was gone
    // before it was stored is dropped with a debug line.
    virtual void execute();
    void dispose();

    bool isDisposed() const { return m_func.isEmpty(); }

protected:
    void dropIfGone() const;

    platform::core::Function m_func;
    platform::core::Arguments m_args;
    std::shared_ptr<const void> m_owner;
};

// The one-shot twin: execute() calls the function once and then disposes the stored call.
class FunctionHandler final : public FunctionExecutor {
public:
    using FunctionExecutor::FunctionExecutor;

    void execute() override;
};

}  // namespace runtime::utils
