#include "platform/net/NetworkInfo.h"

#include "platform/loop/MainLoop.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <map>
#include <net/if.h>
#include <netinet/in.h>

namespace platform::net {

namespace {

std::shared_ptr<NetworkInfo>& instanceSlot()
{
    static std::shared_ptr<NetworkInfo> instance;
    return instance;
}

std::string hardwareText(const sockaddr_ll* link)
{
    if (link->sll_halen == 0) {
        return {};
    }
    std::string text;
    char part[4];
    for (int i = 0; i < link->sll_halen; ++i) {
        std::snprintf(part, sizeof(part), i == 0 ? "%02x" : ":%02x", link->sll_addr[i]);
        text += part;
    }
    return text;
}

}  // namespace

std::vector<NetworkInterface> systemInterfaces()
{
    std::map<std::string, NetworkInterface> byName;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return {};
    }
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        auto& item = byName[entry->ifa_name];
        item.name = entry->ifa_name;
        item.active = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        char text[INET6_ADDRSTRLEN] = {};
        switch (entry->ifa_addr->sa_family) {
        case AF_INET:
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof(text));
            item.addresses.emplace_back(text);
            break;
        case AF_INET6:
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(entry->ifa_addr)->sin6_addr, text, sizeof(text));
            item.addresses.emplace_back(text);
            break;
        case AF_PACKET:
            item.hardwareAddress = hardwareText(reinterpret_cast<sockaddr_ll*>(entry->ifa_addr));
            break;
        default:
            break;
        }
    }
    freeifaddrs(list);
    std::vector<NetworkInterface> result;
    for (auto& [name, item] : byName) {
        std::sort(item.addresses.begin(), item.addresses.end());
        result.push_back(std::move(item));
    }
    return result;
}

std::shared_ptr<NetworkInfo> NetworkInfo::networkInfo()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = core::make<NetworkInfo>();
        instance->m_last = instance->findInterfaces();
    }
    instance->watch();
    return instance;
}

std::vector<NetworkInterface> NetworkInfo::findInterfaces() const
{
    auto interfaces = m_source ? m_source() : systemInterfaces();
    std::sort(interfaces.begin(), interfaces.end(),
              [](const NetworkInterface& a, const NetworkInterface& b) { return a.name < b.name; });
    for (auto& item : interfaces) {
        std::sort(item.addresses.begin(), item.addresses.end());
    }
    return interfaces;
}

void NetworkInfo::interfaceSource(InterfaceSource source)
{
    m_source = std::move(source);
    m_last = findInterfaces();
}

void NetworkInfo::watch()
{
    // The loop drops its pollers when a test resets it; the token dies with the poller and tells us so.
    if (!m_pollerToken.expired()) {
        return;
    }
    auto token = std::make_shared<int>(0);
    m_pollerToken = token;
    auto& loop = loop::MainLoop::instance();
    m_nextCheck = loop.nowMs() + CHECK_INTERVAL_MS;
    std::weak_ptr<NetworkInfo> weak = self<NetworkInfo>();
    loop.addPoller([token, weak] {
        if (auto alive = weak.lock()) {
            alive->check();
        }
    });
}

void NetworkInfo::check()
{
    auto& loop = loop::MainLoop::instance();
    if (loop.nowMs() < m_nextCheck) {
        return;
    }
    m_nextCheck = loop.nowMs() + CHECK_INTERVAL_MS;
    auto now = findInterfaces();
    if (now == m_last) {
        return;
    }
    m_last = std::move(now);
    std::weak_ptr<NetworkInfo> weak = self<NetworkInfo>();
    loop.post([weak] {
        if (auto alive = weak.lock()) {
            alive->dispatchEvent(core::make<events::Event>(NETWORK_CHANGE));
        }
    });
}

namespace testing {

void resetNetworkInfo()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace platform::net
