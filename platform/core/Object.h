#pragma once

#include <memory>
#include <string>
#include <utility>

namespace platform::core {

// Base of every identity object (display objects, dispatchers, sounds, loaders, tweens, timers).
// Identity objects are made only by make<T>, held by shared_ptr and never copied or moved.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Object(Object&&) = delete;
    Object& operator=(Object&&) = delete;
    virtual ~Object() = default;

    // The text form of the object in debug output and in Value::toText.
    virtual std::string toString() const;

    // Runs once, right after make<T> has built the object: wiring that needs shared_from_this goes here.
    // An override calls its base first.
    virtual void onMade() {}

protected:
    Object() = default;

    template <class T>
    std::shared_ptr<T> self()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::shared_ptr<const T> self() const
    {
        return std::static_pointer_cast<const T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> weakSelf()
    {
        return std::static_pointer_cast<T>(weak_from_this().lock());
    }
};

// The only way to create an identity object.
template <class T, class... Args>
[[nodiscard]] std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->onMade();
    return object;
}

// The weak handle of an object seen through a raw pointer (for example `this` inside a member function).
template <class T>
std::weak_ptr<T> weakOf(T* object)
{
    if (object == nullptr) {
        return {};
    }
    return std::static_pointer_cast<T>(static_cast<Object*>(object)->weak_from_this().lock());
}

// The owning handle of an object seen through a raw pointer; empty if the object is not owned by a shared_ptr.
template <class T>
std::shared_ptr<T> sharedOf(T* object)
{
    if (object == nullptr) {
        return {};
    }
    return std::static_pointer_cast<T>(static_cast<Object*>(object)->weak_from_this().lock());
}

}  // namespace platform::core
