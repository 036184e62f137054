/*
 * Maps addresses to download sizes and vets the paths from which catalogs may be loaded. A locator
 * either forwards lookups to AssetRegistry or answers from the map it built out of catalog data.
 * CheckCatalogPath narrows a path step by step, from its raw text to the host and then the folder
 * segments, and stops at the first failed test. CatalogPathForLog is independent of that check and
 * also takes paths it would reject.
 */
#include "engine/assets/ContentCatalog.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/assets/AssetRegistry.h"

namespace Engine::Assets {

ResourceLocator::ResourceLocator(const ContentCatalogData& catalog) : id_(catalog.id), builtIn_(false) {
  // Negative sizes count as 0, and when an address occurs twice the later entry wins.
  for (const CatalogEntry& e : catalog.entries) entries_[e.address] = std::max<int64_t>(0, e.downloadSize);
}

bool ResourceLocator::Locate(const std::string& address, int64_t& downloadSize) const {
  if (builtIn_) return AssetRegistry::Locate(address, downloadSize);
  auto it = entries_.find(address);
  // On a miss downloadSize keeps the caller's value.
  if (it == entries_.end()) return false;
  downloadSize = it->second;
  return true;
}

namespace {

constexpr size_t kMaxPathLength = 2048;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool HasControlCharacters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Only the characters a URL may hold: unreserved, reserved, and "%" with two hex digits.
bool IsUrlText(const std::string& s) {
  static const std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=";
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isalnum(c) && c < 0x80) continue;
    if (c == '%') {
      // Both digits must exist: in "a%2" the percent sign is at 1, so i + 2 equals the size 3 and
      // the text is rejected.
      if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
        return false;
      i += 2;
      continue;
    }
    if (kAllowed.find(static_cast<char>(c)) == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

// Writes reason only when it returns false. Names of shipped catalogs are accepted before the URL
// rules, which they need not meet.
bool CheckCatalogPath(const std::string& path, std::string& reason) {
  if (path.empty()) {
    reason = "the path is empty";
    return false;
  }
  if (path.size() > kMaxPathLength || HasControlCharacters(path)) {
    reason = "the path is malformed";
    return false;
  }
  if (AssetRegistry::IsShippedCatalog(path)) return true;

  const std::string scheme = "https://";
  if (Lower(path.substr(0, scheme.size())) != scheme) {
    reason = "it is neither a catalog of the application nor an https address";
    return false;
  }
  if (!IsUrlText(path)) {
    reason = "the address holds characters a URL may not hold";
    return false;
  }
  std::string rest = path.substr(scheme.size());
  // For "host:8443/a/b?c" the authority is "host:8443" and the tail "/a/b?c"; with no delimiter
  // everything is authority and the tail stays empty.
  size_t end = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, end);
  std::string tail = end == std::string::npos ? std::string() : rest.substr(end);
  // Credentials in the authority ("allowed.host@evil.host") would hide the real host.
  if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) {
    reason = "the address names its host ambiguously";
    return false;
  }
  std::string host = authority;
  if (size_t colon = host.rfind(':'); colon != std::string::npos) {
    std::string port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
      reason = "the address has a malformed port";
      return false;
    }
    host = host.substr(0, colon);
  }
  if (host.empty() || !AssetRegistry::IsAllowedCatalogHost(host)) {
    reason = "the host is not allowed";
    return false;
  }
  std::string pathPart = tail.substr(0, tail.find_first_of("?#"));
  std::string lowerPath = Lower(pathPart);
  // The segment loop below compares literal text and would not recognise "%2e%2e" as "..", so
  // encoded dots and slashes are refused here. Lowercasing first catches "%2E" as well.
  if (pathPart.find('\\') != std::string::npos || lowerPath.find("%2e") != std::string::npos ||
      lowerPath.find("%2f") != std::string::npos || lowerPath.find("%5c") != std::string::npos) {
    reason = "the path is malformed";
    return false;
  }
  // "/a/../b" yields the segments "", "a" and "..", and fails there. Only a whole segment counts,
  // so "a..b" passes.
  for (size_t i = 0; i <= pathPart.size();) {
    size_t next = pathPart.find('/', i);
    if (next == std::string::npos) next = pathPart.size();
    std::string segment = pathPart.substr(i, next - i);
    if (segment == "..") {
      reason = "the path leaves its folder";
      return false;
    }
    i = next + 1;
  }
  return true;
}

std::string CatalogPathForLog(const std::string& path) {
  std::string cut = path.substr(0, path.find_first_of("?#"));
  // User-info ("user:password@") never reaches the log.
  if (const size_t scheme = cut.find("://"); scheme != std::string::npos) {
    const size_t start = scheme + 3;
    const size_t end = std::min(cut.find('/', start), cut.size());
    if (const size_t at = cut.rfind('@', end - 1); at != std::string::npos && at >= start && at < end)
      cut.erase(start, at + 1 - start);
  }
  std::string out;
  for (unsigned char c : cut) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
  // The dots come on top of the 200 characters, so the result has at most 203.
  if (out.size() > 200) out = out.substr(0, 200) + "...";
  return out;
}

}  // namespace Engine::Assets
