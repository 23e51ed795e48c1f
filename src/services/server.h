#pragma once

#include <string>
#include <string_view>

#include "device/value.h"
#include "runtime/callback.h"

namespace services {

/// The address of a path on the maker's web server: `onServer("gpinfo/")`.
std::string onServer(std::string_view path);

/// A random decimal from 0 up to 1, which keeps caches from answering a query.
std::string againstCaches();

/// Fetches a JSON document. If the request fails or the reply is no JSON, it only traces why, under `subject`.
void fetchJson(const std::string& url, std::string_view subject, runtime::Callback<const device::Value&> onDocument);

}  // namespace services
