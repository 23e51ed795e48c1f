# Every outside address and id. Change one with `cmake --preset release -DFROLVANE_SERVER=https://example.org/`.
# As they stand, all addresses lead into the bundled site/, so the game contacts no one.
# The code reads them through src/device/settings.h.

set(settings_source ${PROJECT_BINARY_DIR}/generated/settings.cpp)
set(definitions "")

# setting(NAME DEFAULT): device::settings::NAME is FROLVANE_<NAME> where that is given, and else DEFAULT.
function(setting name value)
  if(DEFINED FROLVANE_${name})
    set(value "${FROLVANE_${name}}")
  endif()
  set(definitions "${definitions}Setting ${name} = R\"setting(${value})setting\";\n" PARENT_SCOPE)
endfunction()

set(site "site://bundled/")

# The app: its package id, its version, and its ten digits in the App Store.
setting(APP_ID "com.venmora.frolvane")
setting(APP_VERSION "${PROJECT_VERSION}")
setting(STORE_ID "1000000016")

# The maker's web server, ending in a slash, and the home pages that tell whether there is a network.
setting(SERVER "${site}")
setting(PROBE_APPLE "${site}")
setting(PROBE_GOOGLE "${site}")
setting(PROBE_BAIDU "${site}")

# The stores. An app's store id (App Store) or package id (the others) is appended to each address.
setting(STORE_LOOKUP "${site}store/lookup/?id=")
setting(APP_STORE_PAGE "${site}store/app.html?id=")
setting(APP_STORE_REVIEW "${site}store/review.html?id=")
setting(PLAY_STORE_PAGE "${site}store/app.html?package=")
setting(PLAY_STORE_REVIEW "${site}store/review.html?package=")
setting(MARKET_PAGE "market://details?id=")

# The maker's other apps: an app's short name completes its package id, its two-digit number its store id.
setting(FAMILY_PACKAGE_PREFIX "com.venmora.")
setting(FAMILY_STORE_ID_PREFIX "10000000")

# Analytics.
setting(FLURRY_KEY_ANDROID "ANDROID0000000000000")
setting(FLURRY_KEY_IOS "IOS00000000000000000")

# Ads: the application, then the interstitial, app-open and splash units. An empty splash unit means no splash.
set(publisher "ca-app-pub-0000000000000000")
setting(ADMOB_APP_ANDROID "${publisher}~1000000000")
setting(ADMOB_INTER_ANDROID "${publisher}/1000000001")
setting(ADMOB_OPEN_ANDROID "${publisher}/1000000002")
setting(ADMOB_SPLASH_ANDROID "${publisher}/1000000003")
setting(UNITY_GAME_ANDROID "1000000")

setting(ADMOB_APP_IOS "${publisher}~2000000000")
setting(ADMOB_INTER_IOS "${publisher}/2000000001")
setting(ADMOB_OPEN_IOS "${publisher}/2000000002")
setting(ADMOB_SPLASH_IOS "${publisher}/2000000003")
setting(UNITY_GAME_IOS "2000000")

setting(CSJ_APP "3000000")
setting(CSJ_SPLASH "300000001")
setting(CSJ_FULLSCREEN "300000002")
setting(CSJ_VIDEO "300000003")

file(CONFIGURE OUTPUT ${settings_source} @ONLY CONTENT [[
// Generated from cmake/settings.cmake.
#include "device/settings.h"

namespace device::settings {

@definitions@
}  // namespace device::settings
]])
