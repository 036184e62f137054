/*
 * Turns addresses and the catalog's activity log into the short texts that are logged and sent as
 * events. Both Extract functions go through Parse, a small hand-written splitter that keeps host
 * and path, drops port, query and fragment, and on failure fills the error text they log.
 * ToJsonArray walks the log line by line and leaves the escaping to AppendQuoted.
 */
#include "sdk_extensions/AppCatalog/AppCatalogExtensions.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Csv.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"

namespace Kestrow::OrvantaExternals::AppCatalog::AppCatalogExtensions {

namespace {
struct ParsedUrl {
  std::string host;
  std::string path;
};

// An absolute address: scheme ":" "//" host [":" port] [path] [?query] [#fragment].
std::optional<ParsedUrl> Parse(const std::string& url, std::string& error) {
  const size_t colon = url.find(':');
  bool schemeOk = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0]));
  for (size_t i = 0; schemeOk && i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    schemeOk = std::isalnum(c) || c == '+' || c == '-' || c == '.';
  }
  // schemeOk is tested first: without a colon, `colon` is npos and the comparison would wrongly
  // start at offset 0.
  if (!schemeOk || url.compare(colon + 1, 2, "//") != 0) {
    error = "The format of the URL could not be determined.";
    return std::nullopt;
  }
  const size_t hostStart = colon + 3;
  const size_t hostEnd = url.find_first_of(":/?#", hostStart);
  ParsedUrl parsed;
  parsed.host = url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  bool hostOk = !parsed.host.empty();
  for (const char ch : parsed.host) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // One character outside this set, such as the bracket that opens an IPv6 host, rejects the
    // whole address.
    hostOk = hostOk && (std::isalnum(c) || c == '-' || c == '.' || c == '_');
  }
  if (!hostOk) {
    error = "The hostname could not be parsed.";
    return std::nullopt;
  }
  if (hostEnd != std::string::npos) {
    const size_t pathStart = url.find('/', hostEnd);
    const size_t pathEnd = url.find_first_of("?#", hostEnd);
    // A slash counts only when it comes before the query or fragment: "?next=/a" directly after
    // the host gives an empty path, while "/p/game.html?v=2" gives "/p/game.html".
    if (pathStart != std::string::npos && (pathEnd == std::string::npos || pathStart < pathEnd))
      parsed.path = url.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
  }
  return parsed;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void AppendQuoted(std::string& out, const std::string& line) {
  out += '"';
  for (const char ch : line) {
    // The unsigned copy matters where char is signed: UTF-8 bytes from 0x80 up would turn
    // negative, fall below 0x20 and be escaped as control characters.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  out += '"';
}
}  // namespace

std::string ConvertToUnderscoreFormat(const std::string& input) {
  return CrossPromoAds::CrossPromoAdsExtensions::ConvertToUnderscoreFormat(input);
}

std::optional<std::string> ExtractSubdomain(const std::string& url) {
  std::string error;
  const auto parsed = Parse(url, error);
  if (!parsed) {
    Engine::Log::Error("Invalid URL: " + error);
    return std::nullopt;
  }
  const std::vector<std::string> labels = Engine::Csv::SplitCells(parsed->host, ".");
  // The leading dot demands a whole label before the domain. Taking the last three labels drops
  // deeper ones: a host with the labels a, tycooncity, adj, st gives "tycooncity.adj.st". This
  // fits a two-label domain; with a longer one the subdomain would be cut off.
  if (!EndsWith(parsed->host, "." + attributionLinkDomain) || labels.size() <= 2) return std::nullopt;
  const size_t n = labels.size();
  return labels[n - 3] + "." + labels[n - 2] + "." + labels[n - 1];
}

std::optional<std::string> ExtractFileName(const std::string& url) {
  std::string error;
  const auto parsed = Parse(url, error);
  if (!parsed) {
    Engine::Log::Error("Invalid URL: " + error);
    return std::nullopt;
  }
  const size_t slash = parsed->path.rfind('/');
  const std::string last = slash == std::string::npos ? parsed->path : parsed->path.substr(slash + 1);
  if (last.empty()) return std::nullopt;
  return last;
}

std::string ToJsonArray(const std::string& log) {
  std::string out = "[";
  bool first = true;
  size_t start = 0;
  // Equality is allowed so that a log ending in a line break gets one last, empty line, which is
  // skipped: a, CR LF, b, LF yields two strings, and an empty log yields "[]".
  while (start <= log.size()) {
    size_t end = log.find_first_of("\r\n", start);
    const std::string line = log.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) {
      if (!first) out += ',';
      AppendQuoted(out, line);
      first = false;
    }
    if (end == std::string::npos) break;
    start = end + ((log[end] == '\r' && end + 1 < log.size() && log[end + 1] == '\n') ? 2 : 1);
  }
  return out + "]";
}

}  // namespace Kestrow::OrvantaExternals::AppCatalog::AppCatalogExtensions
