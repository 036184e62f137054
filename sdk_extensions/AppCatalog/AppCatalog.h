#pragma once
// The app catalog's static facade: the load-time entry, the remote record and the open call.
#include <functional>
#include <optional>

#include "sdk_extensions/AppCatalog/AppCatalogData.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

class AppCatalog {
 public:
  static constexpr const char* kLoadTimeEntryName = "AppCatalog.Initialize";

  // Called after every Open, also when the catalog is off and nothing opened.
  static inline std::function<void()> OnCatalogOpen;

  static void Initialize();
  static const std::optional<AppCatalogData>& remoteData();
  static bool initialized();
  static void Open();
};

}  // namespace Kestrow::OrvantaExternals::AppCatalog
