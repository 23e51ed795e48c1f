/*
 * Resolves site addresses to files of the bundle and answers requests with their bytes. A file
 * that is not found and one that can't be read both end in the same failed reply.
 */
#include "device/portable/site.h"

#include <charconv>

#include "device/files.h"
#include "device/text.h"
#include "runtime/log.h"

namespace device {
namespace {

std::string percentDecoded(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        unsigned char letter = text[at];
        // Without two hexadecimal digits after it, the sign stays as written: "%41" becomes "A",
        // but "%zz" and a final "%4" are kept.
        if (letter == '%' && at + 2 < text.size()) {
            const char* digits = text.data() + at + 1;
            if (unsigned char code = 0; std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
                letter = code;
                at += 2;
            }
        }
        plain += static_cast<char>(letter);
    }
    return plain;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    const std::string lower = lowerCase(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::optional<std::string> findSiteFile(const Files& bundle, std::string_view url) {
    if (!isSiteAddress(url)) return std::nullopt;
    url.remove_prefix(SITE.size());

    std::string path = "site";
    // The query is cut off before decoding, so an encoded "%3F" stays in the name. Splitting comes
    // after it, so "%2e%2e" is recognised as "..".
    for (const std::string& part : split(percentDecoded(url.substr(0, url.find_first_of("?#"))), '/')) {
        if (part == "..") return std::nullopt;
        if (!part.empty()) path += "/" + part;
    }
    // The bare path comes last, because `exists` can hold for a folder too, which would hide its
    // index.
    for (const std::string& file : {path + "/index.json", path + "/index.html", path}) {
        if (bundle.exists(file)) return file;
    }
    return std::nullopt;
}

Reply serveSite(const Files& bundle, std::string_view url) {
    const auto file = findSiteFile(bundle, url);
    auto body = file ? bundle.read(*file) : std::nullopt;
    return body ? Reply{.body = std::move(body)} : Reply::failure(runtime::concat("not found: ", url));
}

}  // namespace device
