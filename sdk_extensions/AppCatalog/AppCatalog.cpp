/*
 * Forwards the facade's calls to AppCatalogManager and exposes its static record and flag;
 * remoteData() returns a reference, so a caller that keeps it sees later resets.
 */
#include "sdk_extensions/AppCatalog/AppCatalog.h"

#include "sdk_extensions/AppCatalog/AppCatalogManager.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

void AppCatalog::Initialize() { AppCatalogManager::Init(); }
const std::optional<AppCatalogData>& AppCatalog::remoteData() { return AppCatalogManager::AppCatalogData; }
bool AppCatalog::initialized() { return AppCatalogManager::Initialized; }

void AppCatalog::Open() {
  AppCatalogManager::Open();
  if (OnCatalogOpen) OnCatalogOpen();
}

}  // namespace Kestrow::OrvantaExternals::AppCatalog
