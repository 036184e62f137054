/*
 * Connects the game with the native catalog in both directions. Open starts a fresh log and calls
 * the Java side; messages coming back arrive in OnNativeMessage, whose handlers add lines to the
 * shared static stackTrace until closing turns it into one event. Init has to run first, as it
 * creates the named object those messages are addressed to.
 */
#include "sdk_extensions/AppCatalog/AppCatalogPlatformManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/devices/NativePlugins.h"
#include "engine/devices/PublisherPlugin.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/AppCatalog/AppCatalogExtensions.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

void AppCatalogPlatformManager::Init() {
  auto go = Engine::GameObject::Create(kInstanceName);
  go->AddComponent<AppCatalogPlatformManager>();
  Engine::World::Current().DontDestroyOnLoad(go.get());
}

void AppCatalogPlatformManager::Open(const std::string& catalogUrl, const std::string& campaignName) {
  // Cleared on opening, not on closing, so an event covers one visit and the last log stays
  // readable afterwards.
  stackTrace.clear();
  OpenAppCatalog(catalogUrl, campaignName);
}

void AppCatalogPlatformManager::OpenAppCatalog(const std::string& catalogUrl, const std::string& campaignName) {
  try {
    // The engine player's current activity, as the bridge names it.
    const std::string activity = Engine::Devices::PublisherPlugin::kActivityClass;
    Engine::Devices::JavaClass(Engine::Devices::AppCatalogPlugin::kJavaClass).CallStatic("Call", {activity, catalogUrl, campaignName});
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("[AppCatalog] ") + e.what());
  }
}

void AppCatalogPlatformManager::AppendLine(const std::string& line) { stackTrace += line + "\n"; }

// Reacts to a native message; the call that opens the catalog is OpenAppCatalog, which differs
// only in its first letter.
void AppCatalogPlatformManager::openAppCatalog() { AppendLine("open app catalog"); }

void AppCatalogPlatformManager::openGameInStore(const std::string& url) {
  // When no subdomain is found the line is still written, ending after the colon and blank, so the
  // step is not lost from the log.
  AppendLine("open game: " + AppCatalogExtensions::ExtractSubdomain(url).value_or(""));
}

void AppCatalogPlatformManager::openPlayable(const std::string& url) {
  AppendLine("open playable: " + AppCatalogExtensions::ExtractFileName(url).value_or(""));
}

void AppCatalogPlatformManager::closeAppCatalog() {
  AppendLine("close app catalog");
  Engine::Log::Info("[AppCatalog] \n" + stackTrace);
  Orvanta::SendEvent("app_catalog", AppCatalogExtensions::ToJsonArray(stackTrace));
}

// Returns false for a name that is not one of the four handled here, and leaves the log untouched.
bool AppCatalogPlatformManager::OnNativeMessage(const std::string& method, const std::string& argument) {
  if (method == "openAppCatalog") {
    openAppCatalog();
  } else if (method == "openGameInStore") {
    openGameInStore(argument);
  } else if (method == "openPlayable") {
    openPlayable(argument);
  } else if (method == "closeAppCatalog") {
    closeAppCatalog();
  } else {
    return false;
  }
  return true;
}

}  // namespace Kestrow::OrvantaExternals::AppCatalog
