#pragma once

#include "platform/core/Value.h"
#include "platform/mvc/Notifier.h"

#include <string>

namespace platform::mvc {

// A named holder of model data, fetched from the facade by its name. The facade holds it until it is removed.
class Proxy : public Notifier {
public:
    static inline const std::string NAME = "Proxy";

    explicit Proxy(std::string proxyName = NAME, core::Value data = nullptr)
        : m_proxyName(std::move(proxyName)), m_data(std::move(data))
    {
    }

    const std::string& getProxyName() const { return m_proxyName; }
    const core::Value& data() const { return m_data; }
    void data(core::Value value) { m_data = std::move(value); }

    // Run by the facade right after it has registered the proxy, and right after it has removed it.
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    std::string m_proxyName;
    core::Value m_data;
};

}  // namespace platform::mvc
