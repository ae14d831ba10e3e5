#pragma once

#include <memory>

namespace runtime::core::data {
class NetworkConnectonInfo;
}

namespace runtime::interfaces {

// What the reachability manager hands each probe answer to.
class INetworkResponser {
public:
    virtual ~INetworkResponser() = default;

    virtual void responseResult(const std::shared_ptr<core::data::NetworkConnectonInfo>& info) = 0;
};

}  // namespace runtime::interfaces
