#pragma once

#include "platform/core/Function.h"
#include "platform/core/Object.h"

#include <utility>

namespace runtime::utils {

// A stored call: a function with its arguments, run any number of times until it is disposed. It holds its
// function's object weakly, as every stored listener does.
class FunctionExecutor : public platform::core::Object {
public:
    template <class... A>
    explicit FunctionExecutor(platform::core::Function func, A&&... args)
        : m_func(std::move(func)), m_args{platform::core::Value(std::forward<A>(args))...}
    {
    }

    // Calls the function with the stored arguments; a disposed call does nothing.
    virtual void execute();
    void dispose();

    bool isDisposed() const { return m_func.isEmpty(); }

protected:
    platform::core::Function m_func;
    platform::core::Arguments m_args;
};

// The one-shot twin: execute() calls the function once and then disposes the stored call.
class FunctionHandler final : public FunctionExecutor {
public:
    using FunctionExecutor::FunctionExecutor;

    void execute() override;
};

}  // namespace runtime::utils
