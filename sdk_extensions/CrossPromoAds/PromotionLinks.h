#pragma once
// Links of the promotion modules: store links built from the remote click link, and the guard
// that hands only web addresses to the URL opener.
#include <string>

namespace Kestrow::OrvantaExternals::PromotionLinks {

// A value as it goes into a query: percent-encoded, so a name holding "&", "#", "?" or a space
// cannot add or cut parameters ("/" becomes "%2F").
std::string QueryValue(const std::string& value);

// clickUrl + "&adj_campaign=" + campaignPrefix + the product name in underscore form +
// "&adj_creative=" + the media's file name without folders and extension + "_" + format.
std::string ClickLink(const std::string& clickUrl, const std::string& campaignPrefix, const std::string& mediaPath,
                      const std::string& format);

// Opens `url` with the URL opener when it is an http or https address; otherwise logs through
// `logError` and opens nothing. Returns whether it was handed on.
bool OpenWebLink(const std::string& url, void (*logError)(const std::string&));

}  // namespace Kestrow::OrvantaExternals::PromotionLinks
