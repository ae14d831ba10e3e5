#pragma once

#include "platform/core/Accessor.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace platform::tween {

// How a tween reads and writes one numeric property of its target: an accessor pair resolved once, when the
// property is named, and called directly on every step.
class PropertyBinding {
public:
    virtual ~PropertyBinding() = default;
    virtual double get(const core::Object& target) const = 0;
    virtual void set(core::Object& target, double value) const = 0;
    // Whether the target is of the class whose accessors these are.
    virtual bool accepts(const core::Object& target) const = 0;
    virtual std::string className() const = 0;
};

namespace detail {

template <class T, class V> class AccessorBinding final : public PropertyBinding {
public:
    explicit AccessorBinding(core::AccessorPair<T, V> pair) : m_pair(pair) {}

    double get(const core::Object& target) const override
    {
        return static_cast<double>((static_cast<const T&>(target).*m_pair.get)());
    }
    void set(core::Object& target, double value) const override
    {
        (static_cast<T&>(target).*m_pair.set)(static_cast<V>(value));
    }
    bool accepts(const core::Object& target) const override { return dynamic_cast<const T*>(&target) != nullptr; }
    std::string className() const override { return typeid(T).name(); }

private:
    core::AccessorPair<T, V> m_pair;
};

}  // namespace detail

// One property and the value a `to` or `from` tween takes it to or from.
struct PropertyValue {
    std::shared_ptr<const PropertyBinding> binding;
    double value = 0;
};

// One property and both ends of a `fromTo` tween.
struct PropertyRange {
    std::shared_ptr<const PropertyBinding> binding;
    double from = 0;
    double to = 0;
};

template <class T, class V> PropertyValue prop(core::AccessorPair<T, V> pair, double value)
{
    static_assert(std::is_base_of_v<core::Object, T>, "a tween's target derives platform::core::Object");
    static_assert(std::is_arithmetic_v<V>, "a tween moves numeric properties only");
    return {std::make_shared<detail::AccessorBinding<T, V>>(pair), value};
}

// `prop(&Sprite::x, &Sprite::x, 100)`: the accessor pair named twice, once for the getter, once for the setter.
template <class T, class V> PropertyValue prop(V (T::*get)() const, void (T::*set)(V), double value)
{
    return prop(core::accessor(get, set), value);
}

template <class T, class V> PropertyRange prop(core::AccessorPair<T, V> pair, double from, double to)
{
    auto one = prop(pair, from);
    return {std::move(one.binding), from, to};
}

template <class T, class V> PropertyRange prop(V (T::*get)() const, void (T::*set)(V), double from, double to)
{
    return prop(core::accessor(get, set), from, to);
}

}  // namespace platform::tween
