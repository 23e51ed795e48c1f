/*
 * Joins three ways out of the app behind one interface: transfers for web addresses, the bundle
 * for the site's own, and an opener for links. Replies from the web need deliver to be called
 * again and again, while answers from the bundle come by timers.
 */
#pragma once

#include "desktop/transfers.h"
#include "device/portable/folder_files.h"
#include "device/web.h"

namespace desktop {

/// The real web, the bundled site, and the user's browser.
class Internet final : public device::Web, public runtime::Owner {
public:
    /// Hands an address to the desktop; 0 means that it was taken.
    using Opener = std::function<int(const char* url)>;

    // Counted from the reply to one probe until the next is sent, so the probes of one watch do
    // not overlap.
    static constexpr double MILLISECONDS_BETWEEN_PROBES = 3000;

    // An opener other than SDL's can be given, and it then receives every address that openLink
    // lets through.
    explicit Internet(const device::FolderFiles& bundle, TransferLimits limits = {}, Opener opener = SDL_OpenURL)
        : bundle_(bundle), transfers_(limits), opener_(std::move(opener)) {}

    void get(const std::string& url, runtime::Callback<const device::Reply&> onReply) override;
    void getPicture(const std::string& url, runtime::Callback<std::shared_ptr<runtime::Picture>> onPicture) override;
    void watch(const std::string& url, runtime::Callback<bool> onReachable) override;
    void openLink(const std::string& url) override;
    std::unique_ptr<device::WebView> makeView() override;

    bool busy() const { return transfers_.busy(); }
    void deliver() { transfers_.deliver(); }

private:
    void send(Request request);
    void probe(const std::string& url, const runtime::Callback<bool>& onReachable, std::optional<bool> reported);
    std::optional<std::string> outsideAddress(const std::string& url) const;

    // Held by reference, so the bundle must outlive this object.
    const device::FolderFiles& bundle_;
    Transfers transfers_;
    Opener opener_;
};

}  // namespace desktop
