#pragma once

/// Every outside address and id. They are settings of the build: cmake/settings.cmake explains and gives each.
namespace device::settings {

using Setting = const char* const;

extern Setting APP_ID, APP_VERSION, STORE_ID;

extern Setting SERVER, PROBE_APPLE, PROBE_GOOGLE, PROBE_BAIDU;
extern Setting STORE_LOOKUP, APP_STORE_PAGE, APP_STORE_REVIEW, PLAY_STORE_PAGE, PLAY_STORE_REVIEW, MARKET_PAGE;
extern Setting FAMILY_PACKAGE_PREFIX, FAMILY_STORE_ID_PREFIX;

extern Setting FLURRY_KEY_ANDROID, FLURRY_KEY_IOS;

extern Setting ADMOB_APP_ANDROID, ADMOB_INTER_ANDROID, ADMOB_OPEN_ANDROID, ADMOB_SPLASH_ANDROID, UNITY_GAME_ANDROID;
extern Setting ADMOB_APP_IOS, ADMOB_INTER_IOS, ADMOB_OPEN_IOS, ADMOB_SPLASH_IOS, UNITY_GAME_IOS;
extern Setting CSJ_APP, CSJ_SPLASH, CSJ_FULLSCREEN, CSJ_VIDEO;

}  // namespace device::settings
