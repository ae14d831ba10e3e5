#pragma once

#include "platform/core/Value.h"

#include <string>

namespace platform::mvc {

// What observers receive: a name, an untyped body and an optional type text.
class INotification {
public:
    virtual ~INotification() = default;

    virtual const std::string& getName() const = 0;
    virtual const core::Value& getBody() const = 0;
    virtual void setBody(core::Value body) = 0;
    virtual const std::string& getType() const = 0;
    virtual void setType(std::string type) = 0;
    virtual std::string toString() const = 0;
};

// A notification as the facade sends it. A plain value: the facade makes one per send, and every observer of
// that send sees the same one (a command may change its body for the observers after it).
class Notification final : public INotification {
public:
    explicit Notification(std::string name, core::Value body = nullptr, std::string type = {});

    const std::string& getName() const override { return m_name; }
    const core::Value& getBody() const override { return m_body; }
    void setBody(core::Value body) override { m_body = std::move(body); }
    const std::string& getType() const override { return m_type; }
    void setType(std::string type) override { m_type = std::move(type); }
    // "Notification Name: <name>\nBody:<body>\nType:<type>", the type "null" when empty.
    std::string toString() const override;

private:
    std::string m_name;
    core::Value m_body;
    std::string m_type;
};

}  // namespace platform::mvc
