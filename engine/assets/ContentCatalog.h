#pragma once
// Content catalogs say which addresses can be loaded and what each costs to download. The
// application's own catalog is the built-in locator; a catalog loaded later (shipped or
// downloaded) is consulted before it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Assets {

struct CatalogEntry {
  std::string address;
  int64_t downloadSize = 0;
};

struct ContentCatalogData {
  std::string id;
  std::vector<CatalogEntry> entries;
};

class ResourceLocator {
 public:
  explicit ResourceLocator(std::string id, bool builtIn = false) : id_(std::move(id)), builtIn_(builtIn) {}
  explicit ResourceLocator(const ContentCatalogData& catalog);

  const std::string& id() const { return id_; }
  bool builtIn() const { return builtIn_; }
  // Whether the address is known here, and its download size.
  bool Locate(const std::string& address, int64_t& downloadSize) const;

 private:
  std::string id_;
  bool builtIn_;
  std::unordered_map<std::string, int64_t> entries_;
};

// Whether a catalog path (which may come from remote data) may be loaded: the name of a catalog
// the application ships, or an https address on an allowed host with a plain path. `reason`
// says why not.
bool CheckCatalogPath(const std::string& path, std::string& reason);
// The path as it may appear in the log: no query or fragment (they may carry tokens), no control
// characters, bounded length.
std::string CatalogPathForLog(const std::string& path);

}  // namespace Engine::Assets
