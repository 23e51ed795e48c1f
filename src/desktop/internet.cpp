/*
 * Answers requests from two sources: web addresses go to transfers_, and the rest are answered by
 * a timer, from the bundled site or with a failure. get, getPicture and probe each build a Request
 * that carries a test of whether its callback is still wanted, and send chooses the source. Links
 * go another way: outsideAddress turns them into an address for the desktop, or refuses them,
 * before opener_ is called.
 */
#include "desktop/internet.h"

#include <algorithm>
#include <cctype>

#include "desktop/browser_view.h"
#include "desktop/web_picture.h"
#include "device/device.h"
#include "device/portable/site.h"
#include "device/text.h"
#include "runtime/log.h"
#include "runtime/timers.h"

namespace desktop {
namespace {

using device::Reply;

// Holds a copy of the callback and asks it afresh on each call, so the answer can change while a
// request is under way.
auto whileOwned(auto callback) {
    return [callback] { return static_cast<bool>(callback); };
}

std::string fileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const auto& part : std::filesystem::absolute(file).relative_path()) {
        address += "/";
        address += Handle<char, curl_free>(curl_easy_escape(nullptr, part.c_str(), 0)).get();
    }
    return address;
}

/// A desktop opens a file's address by its path alone, which would lose the query that tells a store page its app.
/// So the browser is given a page in the storage that sends it on.
std::optional<std::string> byWayOfSignpost(const std::string& address) {
    constexpr std::string_view SIGNPOST = "link.html";
    std::string page = R"(<!doctype html><meta http-equiv="refresh" content="0; url=)";
    // A quote would end the attribute early, and a bare ampersand could be read as an HTML entity.
    // So ?a=1&b=2 is written as ?a=1&amp;b=2, which the browser turns back.
    for (const char letter : address) {
        page += letter == '"' ? "%22" : letter == '&' ? "&amp;" : std::string(1, letter);
    }
    device::Files& storage = device::current().storage();
    const auto file = storage.write(SIGNPOST, page + "\">\n") ? storage.systemPath(SIGNPOST) : std::nullopt;
    return file ? std::optional(fileAddress(*file)) : std::nullopt;
}

/// Links come from servers too. Anything else would have the desktop open, or run, one of the user's files.
bool leadsToAnApp(const std::string& url) {
    const size_t end = device::lowerCase(url).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    return end != url.npos && url[end] == ':' && std::isalpha(static_cast<unsigned char>(url[0])) &&
           device::lowerCase(url.substr(0, end)) != "file";
}

}  // namespace

void Internet::get(const std::string& url, runtime::Callback<const Reply&> onReply) {
    send({.url = url, .isWanted = whileOwned(onReply), .onReply = onReply});
}

void Internet::getPicture(const std::string& url, runtime::Callback<std::shared_ptr<runtime::Picture>> onPicture) {
    // onPicture is called on failure as well, with null, after the warning.
    const auto decode = [url, onPicture](const Reply& reply) {
        const auto picture = reply.body ? decodeWebPicture(*reply.body) : nullptr;
        if (!picture) runtime::warn("Web", reply.body ? "not a picture that can be shown: " + url : reply.error);
        onPicture(picture);
    };
    send({.url = url, .isWanted = whileOwned(onPicture), .onReply = decode});
}

void Internet::watch(const std::string& url, runtime::Callback<bool> onReachable) {
    if (device::isSiteAddress(url)) {
        runtime::after(0, {*this, [onReachable] { onReachable(true); }});
    } else {
        // With nothing reported yet, the first reply differs from nullopt either way, so it is
        // passed on.
        probe(url, onReachable, std::nullopt);
    }
}

void Internet::probe(const std::string& url, const runtime::Callback<bool>& onReachable, std::optional<bool> reported) {
    // Copies the address and the callback, though they came as references, since the reply
    // outlives this call. Replies of reachable, reachable, unreachable call onReachable twice,
    // with true and then false.
    const auto report = [=, this](const Reply& reply) {
        const bool reachable = reply.body.has_value();
        if (reachable != reported) onReachable(reachable);
        // Asked after the report, which may itself have ended the interest; then no further probe
        // is set.
        if (!onReachable) return;
        runtime::after(MILLISECONDS_BETWEEN_PROBES, {*this, [=, this] { probe(url, onReachable, reachable); }});
    };
    send({.url = url, .isProbe = true, .isWanted = whileOwned(onReachable), .onReply = report});
}

void Internet::send(Request request) {
    if (device::isWebAddress(request.url)) return transfers_.start(std::move(request));

    const auto answer = [this, request = std::move(request)] {
        // Asked again here, because the callback may have lapsed between send and the timer.
        if (!request.isWanted()) return;
        request.onReply(device::isSiteAddress(request.url) ? device::serveSite(bundle_, request.url)
                                                           : Reply::failure("not a web address: " + request.url));
    };
    runtime::after(0, {*this, answer});
}

void Internet::openLink(const std::string& url) {
    const auto address = outsideAddress(url);
    if (!address || opener_(address->c_str()) != 0) runtime::warn("Web", "cannot open the link ", url);
}

std::optional<std::string> Internet::outsideAddress(const std::string& url) const {
    if (!device::isSiteAddress(url)) return leadsToAnApp(url) ? std::optional(url) : std::nullopt;

    const auto page = device::findSiteFile(bundle_, url);
    if (!page) return std::nullopt;
    const std::string address = fileAddress(bundle_.folder() / *page);
    // A fragment counts as well as a query: whichever of ? and # comes first starts the part that
    // needs the signpost. If that page cannot be written, the plain address is opened without it.
    const size_t query = url.find_first_of("?#");
    return query == url.npos ? address : byWayOfSignpost(address + url.substr(query)).value_or(address);
}

std::unique_ptr<device::WebView> Internet::makeView() {
    return std::make_unique<BrowserView>(*this);
}

}  // namespace desktop
