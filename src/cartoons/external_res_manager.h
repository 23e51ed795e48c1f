#pragma once

#include "cartoons/app_info.h"
#include "runtime/clip.h"

namespace device {
struct Reply;
}

namespace cartoons {

/// Fetches the configuration and the promotion resource from the maker's server, trying until it has them, and starts
/// the cartoon corner if the configuration says so.
class ExternalResManager final : public Service<ExternalResManager> {
public:
    /// The corner will open over `container`, whose units are the screen's pixels. Nothing is requested until
    /// `NetworkStatus` has found the network.
    void init(Container& container);

    bool isResReady() const { return resource_ != nullptr; }
    /// The root clip of the promotion resource; null until it has arrived.
    Clip* resource() const { return resource_.get(); }

    // All are empty until the document has arrived.
    const std::string& getRateURL() const { return info_.rate; }
    const MovieSetting& getMovieSetting() const { return info_.movieSetting; }
    const Episodes& getMoviesConfig() const { return info_.movies; }
    const std::vector<Cover>& getCoversConfig() const { return info_.covers; }
    const std::vector<AppTile>& getAppsConfig() const { return info_.apps; }
    const std::map<std::string, std::string>& getParentMessageConfig() const { return info_.parentMessage; }

    /// The next page of thumbs. After the last thumb comes the first.
    std::vector<const Thumb*> getCrossPromoConfig(size_t pageSize = 5);

    // Each opens its page behind the parental gate. Without the promotion resource they do nothing.
    void showParentCenter();
    void showMoreApps();

private:
    void requestDocument();
    void onDocument(const device::Reply& reply);
    void requestResource();
    void onResource(Clip& root);

    Weak<Container> container_;
    std::string request_;  // all but the value of its last key
    AppInfo info_;
    std::shared_ptr<Clip> resource_;
    size_t promoPage_ = 0;
};

}  // namespace cartoons
