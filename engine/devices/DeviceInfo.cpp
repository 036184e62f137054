#include "engine/devices/DeviceInfo.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/devices/AdBidding.h"
#include "engine/devices/AdCalls.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/AdQuality.h"
#include "engine/devices/Attribution.h"
#include "engine/devices/Devices.h"
#include "engine/devices/InAppStore.h"
#include "engine/devices/PackageManager.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/devices/JavaBridge.h"
#include "engine/devices/LocalNotifications.h"
#include "engine/devices/NativePlugins.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/devices/WebView.h"

namespace Engine::Devices {

void InstallPublisherPluginSimulation();

namespace {
class LocaleSim final : public NativeClassSimulation {
 public:
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>&) override {
    if (method != "getLanguage") throw JavaException("java.lang.NoSuchMethodError: java.util.Locale." + method);
    ++LocaleService::calls();
    const NativeAnswer& answer = LocaleService::answer();
    if (answer.mode == NativeAnswer::Mode::Fail) throw JavaException(answer.error);
    return LocaleService::defaultLanguage();
  }
  JavaValue GetStatic(const std::string& field) override {
    throw JavaException("java.lang.NoSuchFieldError: java.util.Locale." + field);
  }
};
}  // namespace

DeviceFacts& DeviceInfo::facts() {
  static DeviceFacts facts;
  return facts;
}

const std::string& DeviceInfo::applicationVersion() { return Application::version(); }

void DeviceInfo::Reset() { facts() = DeviceFacts{}; }

std::string& LocaleService::defaultLanguage() {
  static std::string language = "en";
  return language;
}

NativeAnswer& LocaleService::answer() {
  static NativeAnswer answer;
  return answer;
}

int& LocaleService::calls() {
  static int calls = 0;
  return calls;
}

void InstallBuiltInSimulations() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  InstallPublisherPluginSimulation();
  InstallPackageManagerSimulation();
  InstallNativePluginSimulations();
  JavaBridge::Register(LocaleService::kJavaClass, std::make_shared<LocaleSim>());
}

void ResetForNewRun() {
  PublisherPlugin::Reset();
  AdMediation::Reset();
  AdBidding::Reset();
  AdQuality::Reset();
  Attribution::Reset();
  AdCalls::Reset();
  InAppStore::Reset();
  SystemBrowser::Reset();
  WebViewObject::Reset();
  DeviceInfo::Reset();
  PackageManager::Reset();
  AppCatalogPlugin::Reset();
  RatePlugin::Reset();
  LocalNotificationService::Reset();
  PermissionService::Reset();
  LocaleService::defaultLanguage() = "en";
  LocaleService::answer() = NativeAnswer::Succeed();
  LocaleService::calls() = 0;
  NativeMessages::Clear();
}

}  // namespace Engine::Devices
