#pragma once

#include "platform/core/Function.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform::tween {

// A step or completion callback of a tween: a Function (bound weakly to its object; a running tween keeps that
// object alive) or any callable taking no arguments, which the tween holds for its whole life.
class TweenCallback {
public:
    TweenCallback() = default;
    TweenCallback(core::Function function) : m_function(std::move(function)) {}
    template <class F>
    requires(std::invocable<F&> && !std::same_as<std::decay_t<F>, core::Function> &&
             !std::same_as<std::decay_t<F>, TweenCallback>) TweenCallback(F callable)
        : m_callable(std::move(callable))
    {
    }

    explicit operator bool() const { return m_callable || !m_function.isEmpty(); }
    void operator()() const
    {
        if (m_callable) {
            m_callable();
        } else {
            m_function.call();
        }
    }
    // The object a Function callback calls into, for the tween to hold while it runs.
    std::shared_ptr<const void> lockOwner() const { return m_function.lockOwner(); }

private:
    core::Function m_function;
    std::function<void()> m_callable;
};

}  // namespace platform::tween
