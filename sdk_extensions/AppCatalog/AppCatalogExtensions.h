#pragma once
// Name and address forms of the app catalog: the campaign name, the promoted game's link
// subdomain, a playable's file name, and the catalog record as a JSON array of its lines.
#include <optional>
#include <string>

namespace Kestrow::OrvantaExternals::AppCatalog::AppCatalogExtensions {

// The attribution service's two-label link domain that store links of the catalog end with.
inline std::string attributionLinkDomain = "adj.st";

// "Business Tycoon: Idle" -> "Business_Tycoon".
std::string ConvertToUnderscoreFormat(const std::string& input);
// "https://tycooncity.adj.st/x" -> "tycooncity.adj.st"; none for other hosts. An address that does
// not parse logs "Invalid URL: " + why, at error level, and gives none.
std::optional<std::string> ExtractSubdomain(const std::string& url);
// The address's last path segment; none without one, or (logged as above) when it does not parse.
std::optional<std::string> ExtractFileName(const std::string& url);
// The log's non-empty lines (split at CR LF, lone CR or lone LF) as a JSON array of strings.
// Quotes are escaped as the catalog's analytics expect; backslashes and control characters are
// escaped as well, so no line can break the array.
std::string ToJsonArray(const std::string& log);

}  // namespace Kestrow::OrvantaExternals::AppCatalog::AppCatalogExtensions
