/*
 * Turns the configuration document into an AppInfo. Text that is missing comes out empty, and a
 * list or record that is missing comes out empty with a warning, so a partial document still gives
 * a result. Promoted apps are joined by id: a list entry gives the id and a detail of its own, and
 * the "info" record gives the link.
 */
#include "cartoons/app_info.h"

#include <algorithm>

#include "core/lang_data.h"
#include "device/value.h"
#include "runtime/log.h"

namespace cartoons {
namespace {

using device::Value;

/// Servers write ids as numbers too.
std::string textOf(const Value& value) {
    // Ids are compared and looked up as text, so a number is converted first. A value that is
    // neither number nor text gives an empty string.
    if (const auto number = value.number()) return toText(*number);
    return value.text().value_or("");
}

template <class Collection>
Collection orEmpty(const Collection* found, std::string_view key) {
    if (found) return *found;
    warn("AppInfo", "\"", key, "\" is missing or of the wrong type");
    return {};
}

Value::List listOf(const Value& document, std::string_view key) {
    return orEmpty(document[key].list(), key);
}

Value::Record recordOf(const Value& document, std::string_view key) {
    return orEmpty(document[key].record(), key);
}

MovieSetting readSetting(const Value& setting) {
    // Only the exact text "on" switches the corner on. A limit of 0 or less is raised to 1,
    // because MovieList advances by this number and would otherwise never reach the end of its
    // loop.
    return {.isOn = setting["status"].text() == "on",
            .asset = textOf(setting["asset"]),
            .newVideo = textOf(setting["newVideo"]),
            .limit = std::max(1, setting["limit"].integer().value_or(1))};
}

Episode::Version readVersion(const Value& version) {
    return {textOf(version["movie"]), textOf(version["time"])};
}

/// Calls `take` for each entry of a list of apps that "info" has a link for.
void readApps(const Value& document, std::string_view key, const Value& info, auto take) {
    for (const Value& entry : listOf(document, key)) {
        const std::string id = textOf(entry["id"]);
        if (const auto link = info[id]["link"].text()) {
            take(PromotedApp{id, *link}, entry);
        } else {
            warn("AppInfo", "\"", key, "\" names the unknown id \"", id, "\"");
        }
    }
}

}  // namespace

const Episode::Version& Episode::spoken() const {
    // Every language but Chinese gets the English version.
    return LangData::getInstance().lang == LangData::CHINESE ? zh : en;
}

AppInfo AppInfo::read(const Value& document) {
    AppInfo read{.rate = textOf(document["rate"]),
                 .resURL = textOf(document["resURL"]),
                 .movieSetting = readSetting(recordOf(document, "movieSetting"))};
    for (const Value& entry : listOf(document, "movies")) {
        read.movies.push_back({readVersion(entry["en"]), readVersion(entry["zh"])});
    }

    const Value info = recordOf(document, "info");
    readApps(document, "thumbs", info, [&](const PromotedApp& app, const Value& entry) {
        read.thumbs.push_back({app, textOf(entry["view"])});
    });
    readApps(document, "covers", info, [&](const PromotedApp& app, const Value& entry) {
        // The frame is stored as text first and replaced if it is an integer, so the number 3 ends
        // as the int 3, while a label stays a string.
        Cover& cover = read.covers.emplace_back(Cover{app, textOf(entry["frame"])});
        if (const auto number = entry["frame"].integer()) cover.frame = *number;
    });
    readApps(document, "apps", info, [&](const PromotedApp& app, const Value& entry) {
        read.apps.push_back({app, textOf(entry["name"])});
    });

    for (const auto& [name, link] : recordOf(document, "parentMessage")) read.parentMessage[name] = textOf(link);
    return read;
}

}  // namespace cartoons
