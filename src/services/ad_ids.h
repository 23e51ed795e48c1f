#pragma once

#include <string_view>

#include "core/os_info.h"
#include "device/settings.h"

namespace services {

/// One platform's row of `IDS`: what AdMob and Unity Ads know the app and its ads by.
struct AdmobData {
    std::string_view appId;  ///< only the native half's set-up needs it
    std::string_view inter;
    std::string_view openId;
    std::string_view splashId;  ///< empty for no splash
    std::string_view unityGameId;

    static AdmobData ofThisDevice() {
        using namespace device::settings;
        if (core::OSInfo::isIOS()) {
            return {ADMOB_APP_IOS, ADMOB_INTER_IOS, ADMOB_OPEN_IOS, ADMOB_SPLASH_IOS, UNITY_GAME_IOS};
        }
        return {ADMOB_APP_ANDROID, ADMOB_INTER_ANDROID, ADMOB_OPEN_ANDROID, ADMOB_SPLASH_ANDROID, UNITY_GAME_ANDROID};
    }
};

/// What CSJ knows the app and its ad slots by.
struct CSJConfigData {
    static constexpr auto& APP_ID = device::settings::CSJ_APP;
    static constexpr auto& SPLASH_ID = device::settings::CSJ_SPLASH;
    static constexpr auto& FULLSCREEN_ID = device::settings::CSJ_FULLSCREEN;
    static constexpr auto& VIDEO_ID = device::settings::CSJ_VIDEO;
};

}  // namespace services
