#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace promo {

/// How one store knows an app.
struct Listing {
    std::string market;  ///< its page there
    std::string openId;  ///< what opens the installed app
};

/// One of the maker's apps, or a place that is kept for one.
struct FamilyApp {
    int slot;
    std::string_view name;  ///< its Chinese title, which analytics use
    std::string_view key;   ///< completes its package id; empty while there is no app
    std::string_view label;

    /// `column` is "ios", "android", "huawei" or "vivo". Nothing for a slot without an app.
    std::optional<Listing> listing(std::string_view column) const;
};

inline constexpr int FAMILY_SIZE = 16;
inline constexpr int ID_FROLVANE = 16;

/// Slots count from 1.
const FamilyApp& familyApp(int slot);

}  // namespace promo
