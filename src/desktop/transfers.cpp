/*
 * Fetches web addresses through one libcurl multi handle. start() wraps a request in a Transfer,
 * which joins that handle when built and leaves it when destroyed. Data moves while deliver()
 * runs, so it has to be called repeatedly as long as busy() holds; it matches each finished handle
 * to its Transfer, replies and erases it.
 */
#include "desktop/transfers.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/turn.h"

namespace desktop {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 5;

}  // namespace

class Transfers::Transfer {
public:
    // A probe follows no redirect and takes any status as success, so a 404 gives it an empty
    // body; for other requests a status of 400 or more is a failure.
    Transfer(CURLM* multi, Request request, const TransferLimits& limits)
        : request_(std::move(request)), multi_(multi), easy_(curl_easy_init()), mostBytes_(limits.bytes) {
        if (!easy_) throw std::bad_alloc();
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_NOBODY, long{request_.isProbe});
        set(CURLOPT_FAILONERROR, long{!request_.isProbe});
        set(CURLOPT_FOLLOWLOCATION, long{!request_.isProbe});
        set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_TIMEOUT_MS, limits.milliseconds);
        set(CURLOPT_QUICK_EXIT, 1L);  // dropping a transfer does not wait for its name lookup
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_.get());
    }

    // Leaves the multi handle before easy_ is cleaned up, which happens right after this body, as
    // libcurl wants that order.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    const CURL* easy() const { return easy_.get(); }
    bool isWanted() const { return request_.isWanted(); }

    void finish(CURLcode result) {
        const auto reply = result == CURLE_OK
                               ? device::Reply{.body = std::move(body_)}
                               : device::Reply::failure(runtime::concat(why(result), ": ", request_.url));
        runtime::runTurn([&] { request_.onReply(reply); });
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    static size_t receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // The limit itself still fits: with 16777216 bytes allowed, a body of exactly that size
        // passes, and one byte more ends the transfer with CURLE_WRITE_ERROR, which why() words as
        // "too large".
        if (self.body_.size() + count > self.mostBytes_) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    std::string why(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "too large";
        if (result != CURLE_HTTP_RETURNED_ERROR) return curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return runtime::concat("status ", status);
    }

    Request request_;
    CURLM* multi_;
    Handle<CURL, curl_easy_cleanup> easy_;
    size_t mostBytes_;
    std::string body_;
};

Transfers::Transfers(TransferLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    if (!multi_) throw std::bad_alloc();
}

Transfers::~Transfers() {
    running_.clear();
    multi_.reset();
    curl_global_cleanup();
}

void Transfers::start(Request request) {
    // Built in place in a list, because libcurl holds the address of the Transfer.
    running_.emplace_back(multi_.get(), std::move(request), limits_);
}

void Transfers::deliver() {
    running_.remove_if([](const Transfer& transfer) { return !transfer.isWanted(); });
    if (!busy()) return;

    int left = 0;
    curl_multi_perform(multi_.get(), &left);
    while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &left)) {
        // Handle and result are read before erase(), which removes the handle and so invalidates
        // the message. The reply may start another request: a list keeps this iterator valid.
        const auto transfer = std::ranges::find(running_, ended->easy_handle, &Transfer::easy);
        transfer->finish(ended->data.result);
        running_.erase(transfer);
    }
}

}  // namespace desktop
