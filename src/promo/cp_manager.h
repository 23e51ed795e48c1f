#pragma once

#include <deque>

#include "device/value.h"
#include "promo/icon_item.h"

namespace promo {

/// Fetches the list of the maker's promoted apps and, one at a time, their pictures.
class CPManager final : public Service<CPManager> {
public:
    using Icons = std::vector<std::shared_ptr<IconItem>>;
    using OnPicture = Callback<std::shared_ptr<Picture>>;

    /// Asks the server for the list. There is no second try.
    void start();
    /// Calls back with the list, at once if it is here. Only the latest caller is remembered.
    void getCps(Callback<const Icons&> onList);
    /// A picture that fails to load never calls back.
    void loadIcon(std::string url, OnPicture onLoaded);

private:
    struct Request {
        std::string url;
        OnPicture onLoaded;
    };

    void onReply(const device::Value& reply);
    void loadNext();
    void onPicture(std::shared_ptr<Picture> picture);

    std::optional<Icons> icons_;
    Callback<const Icons&> onList_;
    std::deque<Request> queue_;  // the first is being loaded
};

}  // namespace promo
