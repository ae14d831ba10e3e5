#pragma once

#include <memory>

namespace native::interfaces {
class IAdMob;
class IFacebook;
class IGree;
class IGyroscope;
class IVibration;
}  // namespace native::interfaces
namespace native::libraries::kakao {
class Kakao;
}

namespace native {

namespace testing {
// Empties every slot without disposing what they held, and drops the instance.
void resetNativeServiceManager();
}  // namespace testing

// The one place the app gets its optional native services. adMob, kakao and gree are made on first read with
// the implementation for the platform; writing a slot disposes the service it held (unless it is the same
// object) and keeps the given one, so that after writing none the next read makes a new service.
class NativeServiceManager final {
    struct Enforcer;

public:
    explicit NativeServiceManager(Enforcer);

    static NativeServiceManager& at();

    // AdMobDebug under a desktop debugger, else AdMobAndroid on Android, else AdMobIOS.
    static std::shared_ptr<interfaces::IAdMob> adMob();
    static void adMob(const std::shared_ptr<interfaces::IAdMob>& value);
    static std::shared_ptr<libraries::kakao::Kakao> kakao();
    static void kakao(const std::shared_ptr<libraries::kakao::Kakao>& value);
    static std::shared_ptr<interfaces::IGree> gree();
    static void gree(const std::shared_ptr<interfaces::IGree>& value);
    // Write only.
    static void facebook(const std::shared_ptr<interfaces::IFacebook>& value);

    static inline std::shared_ptr<interfaces::IGyroscope> gyroscpe;
    static inline std::shared_ptr<interfaces::IVibration> vibration;

private:
    friend void testing::resetNativeServiceManager();

    std::shared_ptr<interfaces::IAdMob> m_adMob;
    std::shared_ptr<libraries::kakao::Kakao> m_kakao;
    std::shared_ptr<interfaces::IGree> m_gree;
    std::shared_ptr<interfaces::IFacebook> m_facebook;
};

}  // namespace native
