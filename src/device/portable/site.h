#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/web.h"

namespace device {

class Files;

/// Addresses that begin like this lead into the bundle's "site/", which the device serves itself.
inline constexpr std::string_view SITE = "site://bundled/";

constexpr bool isSiteAddress(std::string_view url) {
    return url.starts_with(SITE);
}

/// Whether the address is an http or https one.
bool isWebAddress(std::string_view url);

/// The bundle's file behind a site address, without query and fragment; for a folder, its "index.json" or
/// "index.html". Nothing when there is none, or when the address would lead out of the site.
std::optional<std::string> findSiteFile(const Files& bundle, std::string_view url);

Reply serveSite(const Files& bundle, std::string_view url);

}  // namespace device
