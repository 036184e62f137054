#pragma once
// Facts of the device the application runs on, and the platform's locale service. Headless they
// are settings with phone-like defaults; tests and the runner change them.
#include <string>

#include "engine/devices/JavaBridge.h"

namespace Engine::Devices {

// The engine's numbering of device languages.
enum class SystemLanguage {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
  Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
  Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
  Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
  Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
  Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

struct DeviceFacts {
  std::string uniqueIdentifier = "4f1c2a9e7b3d4e65a8c0d2f1b3e5a7c9";
  std::string model = "Simulated Phone";
  std::string operatingSystem = "Android OS 14 / API-34 (headless)";
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string applicationIdentifier = "com.orvanta.businesstycoon";
  // The application's name as the store and the home screen show it.
  std::string productName = "Business Tycoon";
  // The main display's native (system) height in pixels, whatever the game renders at.
  int nativeScreenHeight = 1920;
};

class DeviceInfo {
 public:
  // The facts tests and the runner set.
  static DeviceFacts& facts();
  static const std::string& uniqueIdentifier() { return facts().uniqueIdentifier; }
  static const std::string& model() { return facts().model; }
  static const std::string& operatingSystem() { return facts().operatingSystem; }
  static SystemLanguage systemLanguage() { return facts().systemLanguage; }
  static const std::string& applicationIdentifier() { return facts().applicationIdentifier; }
  static const std::string& productName() { return facts().productName; }
  static int nativeScreenHeight() { return facts().nativeScreenHeight; }
  // The running build's version (the engine's application setting).
  static const std::string& applicationVersion();
  static void Reset();
};

// The platform's locale service behind the Java bridge: the class "java.util.Locale" answers its
// static method "getLanguage" with the default locale's language code, or fails when steered so.
class LocaleService {
 public:
  static constexpr const char* kJavaClass = "java.util.Locale";
  static std::string& defaultLanguage();
  static NativeAnswer& answer();
  // How many times the language was asked for.
  static int& calls();
};

}  // namespace Engine::Devices
