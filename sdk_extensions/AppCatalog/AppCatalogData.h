#pragma once
// The app catalog's remote record; absent keys and a missing section give these defaults.
#include <string>

#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

struct AppCatalogData {
  bool enabled = false;
  std::string catalogUrl;
  int showAfterLevel = 0;
  int showAfterSession = 0;
  bool requireAllConditions = false;
  ENGINE_JSON_FIELDS(AppCatalogData, enabled, catalogUrl, showAfterLevel, showAfterSession, requireAllConditions)
};

}  // namespace Kestrow::OrvantaExternals::AppCatalog
