#pragma once

#include "platform/core/Error.h"
#include "platform/core/Value.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace platform::core {

using Arguments = std::vector<Value>;

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Converts one untyped argument into the parameter type of a callable.
template <class P>
decltype(auto) argumentAs(const Value& value)
{
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, Value>) {
        return value;
    } else if constexpr (std::is_same_v<D, bool>) {
        return value.toBool();
    } else if constexpr (std::is_integral_v<D>) {
        if constexpr (std::is_signed_v<D>) {
            return static_cast<D>(value.toInt());
        } else {
            return static_cast<D>(value.toUint());
        }
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(value.toNumber());
    } else if constexpr (std::is_same_v<D, std::string>) {
        return value.toText();
    } else if constexpr (IsSharedPtr<D>::value) {
        return value.template as<typename D::element_type>();
    } else if constexpr (std::is_base_of_v<Object, D> && std::is_lvalue_reference_v<P>) {
        auto object = value.template as<D>();
        if (!object) {
            throw TypeError("Error #1034: Type Coercion failed: cannot convert " + value.toText() + " to " +
                                typeid(D).name() + ".",
                            1034);
        }
        return std::ref(*object);
    } else {
        static_assert(sizeof(D) == 0, "unsupported parameter type for a Function");
    }
}

template <class R, class F, class... P, std::size_t... I>
Value invokeWith(F& fn, const Arguments& args, std::index_sequence<I...>)
{
    static const Value missing;
    if constexpr (sizeof...(P) == 1 && (std::is_same_v<std::remove_cvref_t<P>, Arguments> && ...)) {
        if constexpr (std::is_void_v<R>) {
            fn(args);
            return {};
        } else {
            return Value(fn(args));
        }
    } else {
        if constexpr (std::is_void_v<R>) {
            fn(argumentAs<P>(I < args.size() ? args[I] : missing)...);
            return {};
        } else {
            return Value(fn(argumentAs<P>(I < args.size() ? args[I] : missing)...));
        }
    }
}

template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...) const> {
    using Result = R;
    using Params = std::tuple<P...>;
};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...)> {
    using Result = R;
    using Params = std::tuple<P...>;
};
template <class R, class... P>
struct CallableTraits<R (*)(P...)> {
    using Result = R;
    using Params = std::tuple<P...>;
};

template <class F, class R, class Tuple>
struct Adapter;
template <class F, class R, class... P>
struct Adapter<F, R, std::tuple<P...>> {
    static Value call(F& fn, const Arguments& args)
    {
        return invokeWith<R, F, P...>(fn, args, std::index_sequence_for<P...>{});
    }
};

template <class F>
std::function<Value(const Arguments&)> adapt(F fn)
{
    using Traits = CallableTraits<std::decay_t<F>>;
    return [fn = std::move(fn)](const Arguments& args) mutable {
        return Adapter<std::decay_t<F>, typename Traits::Result, typename Traits::Params>::call(fn, args);
    };
}

}  // namespace detail

// A callable with identity. Two Functions made from the same object and method are equal, so registries that
// keep one entry per function and removeEventListener can find a listener again by building it anew.
// A Function made from an object holds it weakly: once the object is gone, calling does nothing.
class Function {
public:
    Function() = default;

    // A method of an object that is owned by a shared_ptr.
    template <class T, class U, class R, class... P>
        requires std::is_base_of_v<U, T>
    static Function of(const std::shared_ptr<T>& object, R (U::*method)(P...))
    {
        return ofMethod<T, U, R (U::*)(P...), R, P...>(object, method);
    }
    template <class T, class U, class R, class... P>
        requires std::is_base_of_v<U, T>
    static Function of(const std::shared_ptr<T>& object, R (U::*method)(P...) const)
    {
        return ofMethod<T, U, R (U::*)(P...) const, R, P...>(object, method);
    }
    // The same through a raw pointer to an object owned by a shared_ptr (typically `this`).
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static Function of(T* object, M method)
    {
        auto owner = sharedOf(object);
        if (!owner) {
            throw IllegalOperationError("Function::of needs an object made by make<T>, not " +
                                        std::string(typeid(T).name()));
        }
        return of(owner, method);
    }
    // A lambda whose identity is the key: every Function made with the same key is equal.
    template <class F>
    static Function of(const std::string& key, F fn)
    {
        Function function;
        function.m_impl = std::make_shared<Impl>();
        function.m_impl->invoke = detail::adapt(std::move(fn));
        function.m_impl->key = "key:" + key;
        function.m_impl->hash = std::hash<std::string>()(function.m_impl->key);
        return function;
    }
    // A lambda bound weakly to an owner, with identity (owner, key); it does nothing once the owner is gone.
    template <class T, class F>
    static Function of(const std::shared_ptr<T>& owner, const std::string& key, F fn)
    {
        Function function;
        function.m_impl = std::make_shared<Impl>();
        std::weak_ptr<T> weak = owner;
        auto invoke = detail::adapt(std::move(fn));
        function.m_impl->invoke = [weak, invoke](const Arguments& args) -> Value {
            auto alive = weak.lock();
            return alive ? invoke(args) : Value();
        };
        function.m_impl->owner = owner;
        function.m_impl->ownerAddress = owner.get();
        function.m_impl->bound = true;
        function.m_impl->key = "key:" + key;
        function.m_impl->hash = std::hash<std::string>()(function.m_impl->key) ^
                                std::hash<const void*>()(owner.get());
        return function;
    }
    // A lambda with an identity of its own: equal only to copies of this Function.
    template <class F>
    static Function from(F fn)
    {
        Function function;
        function.m_impl = std::make_shared<Impl>();
        function.m_impl->invoke = detail::adapt(std::move(fn));
        function.m_impl->hash = std::hash<const void*>()(function.m_impl.get());
        function.m_impl->unique = true;
        return function;
    }

    // Calls with the given arguments (missing ones read as undefined). An empty Function, or one whose object
    // is gone, does nothing and gives undefined.
    Value call(const Arguments& args = {}) const;
    template <class... A>
    Value operator()(A&&... args) const
    {
        return call(Arguments{Value(std::forward<A>(args))...});
    }

    bool isEmpty() const { return !m_impl; }
    explicit operator bool() const { return !isEmpty(); }
    // False once the object it is bound to is gone.
    bool isAlive() const;
    std::size_t hash() const { return m_impl ? m_impl->hash : 0; }
    // The object a bound Function calls into, while it lives; empty for a lambda without an owner. Whatever
    // holds a call pending (a deferred call, an alarm) keeps its object alive through this.
    std::shared_ptr<const void> lockOwner() const;

    friend bool operator==(const Function& a, const Function& b);

private:
    struct Impl {
        std::function<Value(const Arguments&)> invoke;
        std::weak_ptr<const void> owner;
        const void* ownerAddress = nullptr;
        bool bound = false;
        bool unique = false;
        std::string key;  // "key:..." for keyed lambdas, the method's type and bytes for methods
        std::size_t hash = 0;
    };

    template <class T, class U, class M, class R, class... P>
    static Function ofMethod(const std::shared_ptr<T>& object, M method)
    {
        Function function;
        function.m_impl = std::make_shared<Impl>();
        std::weak_ptr<T> weak = object;
        auto fn = [weak, method](P... args) -> R {
            auto alive = weak.lock();
            if (!alive) {
                if constexpr (!std::is_void_v<R>) {
                    return R{};
                } else {
                    return;
                }
            }
            return ((*alive).*method)(std::forward<P>(args)...);
        };
        function.m_impl->invoke = [fn](const Arguments& args) mutable {
            return detail::invokeWith<R, decltype(fn), P...>(fn, args, std::index_sequence_for<P...>{});
        };
        function.m_impl->owner = object;
        function.m_impl->ownerAddress = object.get();
        function.m_impl->bound = true;
        std::array<char, sizeof(M)> bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        function.m_impl->key = std::string("method:") + typeid(M).name() + ":" + std::string(bytes.data(), bytes.size());
        function.m_impl->hash = std::hash<std::string>()(function.m_impl->key) ^
                                (std::hash<const void*>()(object.get()) << 1);
        return function;
    }

    std::shared_ptr<Impl> m_impl;
};

struct FunctionHash {
    std::size_t operator()(const Function& function) const { return function.hash(); }
};

}  // namespace platform::core
