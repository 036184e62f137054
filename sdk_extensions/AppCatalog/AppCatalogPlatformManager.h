#pragma once
// The object "[AppCatalogPlatformManager]" the native catalog sends its messages to: it opens the
// catalog through the Java bridge, keeps a log of what the player did inside it, and sends that
// log as the event "app_catalog" when the catalog closes.
#include <string>

#include "engine/core/Component.h"
#include "engine/devices/JavaBridge.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

class AppCatalogPlatformManager : public Engine::Component, public Engine::Devices::NativeMessageReceiver {
 public:
  static constexpr const char* kInstanceName = "[AppCatalogPlatformManager]";

  static inline std::string stackTrace;

  static void Init();
  static void Open(const std::string& catalogUrl, const std::string& campaignName);
  // A bridge failure is written to the log at error level instead of ending the program.
  static void OpenAppCatalog(const std::string& catalogUrl, const std::string& campaignName);

  void openAppCatalog();
  void openGameInStore(const std::string& url);
  void openPlayable(const std::string& url);
  void closeAppCatalog();

  bool OnNativeMessage(const std::string& method, const std::string& argument) override;

 private:
  static void AppendLine(const std::string& line);
};

}  // namespace Kestrow::OrvantaExternals::AppCatalog
