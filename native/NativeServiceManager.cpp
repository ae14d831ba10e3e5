/*
 * Keeps the app's optional native services in slots and builds three of them lazily. A read goes
 * through at(), which makes the manager on demand, and fills an empty slot before returning it; a
 * write goes through replace(). The gyroscpe and vibration slots are static members outside the
 * instance, so they take neither path and the test reset empties them separately. Nothing here
 * locks, so calls from several threads need ordering from outside.
 */
#include "native/NativeServiceManager.h"

#include "native/interfaces/IAdMob.h"
#include "native/interfaces/IFacebook.h"
#include "native/interfaces/IGree.h"
#include "native/interfaces/IGyroscope.h"
#include "native/interfaces/IVibration.h"
#include "native/libraries/admob/AdMobAndroid.h"
#include "native/libraries/admob/AdMobDebug.h"
#include "native/libraries/admob/AdMobIOS.h"
#include "native/libraries/gree/Gree.h"
#include "native/libraries/kakao/Kakao.h"

#include "runtime/core/ApplicationConfig.h"
#include "runtime/types/OSType.h"

namespace native {

// The constructor is public because make_unique needs it; the private Enforcer, defined only here,
// keeps outside code from calling it.
struct NativeServiceManager::Enforcer {};

namespace {

// Disposes what the slot held unless it is the given object, then keeps the given one.
template <class Service>
void replace(std::shared_ptr<Service>& slot, const std::shared_ptr<Service>& value)
{
    // The slot is emptied before dispose() runs, so code that reads it during disposal does not
    // get the service that is going away. Writing the object already held skips the disposal.
    if (slot && slot != value) {
        auto previous = std::move(slot);
        slot.reset();
        previous->dispose();
    }
    slot = value;
}

std::unique_ptr<NativeServiceManager>& instanceSlot();

}  // namespace

NativeServiceManager::NativeServiceManager(Enforcer) {}

NativeServiceManager& NativeServiceManager::at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = std::make_unique<NativeServiceManager>(Enforcer{});
    }
    return *instance;
}

std::shared_ptr<interfaces::IAdMob> NativeServiceManager::adMob()
{
    auto& slot = at().m_adMob;
    if (!slot) {
        // The debugger check comes first and so wins over the platform check; every platform other
        // than Android falls to the last branch.
        if (runtime::core::ApplicationConfig::isDebugger()) {
            slot = platform::core::make<libraries::admob::AdMobDebug>();
        } else if (runtime::types::OSType::isAndroid()) {
            slot = platform::core::make<libraries::admob::AdMobAndroid>();
        } else {
            slot = platform::core::make<libraries::admob::AdMobIOS>();
        }
    }
    return slot;
}

void NativeServiceManager::adMob(const std::shared_ptr<interfaces::IAdMob>& value)
{
    replace(at().m_adMob, value);
}

std::shared_ptr<libraries::kakao::Kakao> NativeServiceManager::kakao()
{
    auto& slot = at().m_kakao;
    if (!slot) {
        slot = platform::core::make<libraries::kakao::Kakao>();
    }
    return slot;
}

void NativeServiceManager::kakao(const std::shared_ptr<libraries::kakao::Kakao>& value)
{
    replace(at().m_kakao, value);
}

std::shared_ptr<interfaces::IGree> NativeServiceManager::gree()
{
    auto& slot = at().m_gree;
    if (!slot) {
        slot = platform::core::make<libraries::gree::Gree>();
    }
    return slot;
}

void NativeServiceManager::gree(const std::shared_ptr<interfaces::IGree>& value)
{
    replace(at().m_gree, value);
}

void NativeServiceManager::facebook(const std::shared_ptr<interfaces::IFacebook>& value)
{
    replace(at().m_facebook, value);
}

namespace {

std::unique_ptr<NativeServiceManager>& instanceSlot()
{
    static std::unique_ptr<NativeServiceManager> instance;
    return instance;
}

}  // namespace

namespace testing {

void resetNativeServiceManager()
{
    instanceSlot().reset();
    NativeServiceManager::gyroscpe.reset();
    NativeServiceManager::vibration.reset();
}

}  // namespace testing

}  // namespace native
