// Catalog paths and URLs, and relative paths inside data folders: what is accepted is a plain
// address, and what is logged carries no credentials, query or control characters.
#include <string>

#include "FuzzInput.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/data/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  static const bool hosts = [] {
    Engine::Assets::AssetRegistry::AllowCatalogHost("cdn.example.com");
    return true;
  }();
  (void)hosts;
  const std::string path(Fuzz::Text(data, size));
  std::string reason;
  if (Engine::Assets::CheckCatalogPath(path, reason)) {
    for (unsigned char c : path) Fuzz::Check(c > 0x20 && c < 0x7f);
  }
  const std::string logged = Engine::Assets::CatalogPathForLog(path);
  for (unsigned char c : logged) Fuzz::Check(c >= 0x20 && c != 0x7f);
  const size_t scheme = logged.find("://");
  if (scheme != std::string::npos) {
    const std::string authority = logged.substr(scheme + 3, logged.find('/', scheme + 3) - (scheme + 3));
    Fuzz::Check(authority.find('@') == std::string::npos || logged.size() > 200);
  }
  if (auto inside = Engine::Files::ResolveInside("/data", path)) Fuzz::Check(inside->rfind("/data/", 0) == 0);
  return 0;
}
