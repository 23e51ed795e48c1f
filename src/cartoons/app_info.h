#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cartoons/vocabulary.h"

namespace device {
class Value;
}
namespace runtime {
class Clip;
}

namespace cartoons {

struct MovieSetting {
    bool isOn = false;
    std::string asset;     ///< the address of the interface package
    std::string newVideo;  ///< the id of the newest cartoon
    int limit = 1;         ///< episodes on a page of the list
};

struct Episode {
    struct Version {
        std::string movie;  ///< the stream's address
        std::string time;   ///< the running time, as it is shown
    };

    Version en;
    Version zh;

    /// The one in the system's language.
    const Version& spoken() const;
};

/// Episode number n is entry n - 1.
using Episodes = std::vector<Episode>;

/// One of the maker's other apps.
struct PromotedApp {
    std::string id;
    std::string link;
};

struct Thumb : PromotedApp {
    std::string viewName;        ///< of a child of the promotion resource
    std::shared_ptr<Clip> view;  ///< that child, once the resource has arrived
};

struct Cover : PromotedApp {
    std::variant<int, std::string> frame;  ///< a number or a label
};

struct AppTile : PromotedApp {
    std::string name;
};

/// The configuration on the maker's server.
struct AppInfo {
    std::string rate;
    std::string resURL;
    MovieSetting movieSetting;
    Episodes movies;
    std::vector<Thumb> thumbs;
    std::vector<Cover> covers;
    std::vector<AppTile> apps;
    std::map<std::string, std::string> parentMessage;  ///< from a clip's name to its link

    /// With a warning each, a list or an object that is missing counts as empty, and an unknown id is skipped.
    static AppInfo read(const device::Value& document);
};

}  // namespace cartoons
