#pragma once
// A localization service over a small text table: English default fonts with a "default" and an
// "outline" look, Russian presets of its own, and three keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/render/Material.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Localization/Core/Font/FontSettings.h"
#include "game/Localization/Core/LocalizationService.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "test_support/WorldFixture.h"

namespace LocalizationTest {

using Core::Localization::FontData;
using Core::Localization::LocalizationObject;
using Core::Localization::LocalizationService;
using L = OrvantaSpace::OrvantaLanguages;

inline std::shared_ptr<const Engine::UI::FontAsset> Font(const std::string& name,
                                                        std::shared_ptr<Engine::Rendering::Material> material = nullptr) {
  auto font = std::make_shared<Engine::UI::FontAsset>();
  font->name = name;
  font->material = std::move(material);
  return font;
}

class LocalizationFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    OrvantaSpace::OrvantaRemoteConfig::initialized = true;
    OrvantaSpace::OrvantaRemoteConfig::remoteJsonConfig = {};
    english = std::make_unique<Core::Localization::LocalizationFrontSettings>();
    english->Languages = L::English;
    english->DefaultFontToUse = Core::Localization::FontPreset{"default", FontData(latin, latinMaterial)};
    english->FontVariants = {{"outline", FontData(latin, outlineMaterial)}};
    russian = std::make_unique<Core::Localization::LocalizationFrontSettings>();
    russian->Languages = L::Russian;
    russian->DefaultFontToUse = Core::Localization::FontPreset{"default", FontData(cyrillic, cyrillicMaterial)};
    fonts = std::make_unique<Core::Localization::FontSettings>();
    fonts->DefaultFontSettings = english.get();
    fonts->FontSettingsVariants = {russian.get()};
    settings = std::make_unique<Core::Localization::LocalizationSettings>();
    settings->FontSettings = fonts.get();
    Add("title", "Choose a style", {{L::Russian, "Выберите стиль"}, {L::French, "Choisissez un style"}});
    Add("apply", "Apply", {{L::Russian, "Применить"}});
    Add("only_en", "Only English", {});
    service = std::make_unique<LocalizationService>();
    service->_localizationSettings = settings.get();
  }
  void TearDown() override {
    locator.reset();
    service.reset();
    settings.reset();
    fonts.reset();
    russian.reset();
    english.reset();
    entries.clear();
    Engine::Devices::DeviceInfo::Reset();
    OrvantaSpace::OrvantaRemoteConfig::initialized = false;
    OrvantaSpace::OrvantaRemoteConfig::remoteJsonConfig = {};
    WorldTest::TearDown();
  }
  void Add(const std::string& key, const std::string& english, std::vector<LocalizationObject::LocalizationVariation> variants) {
    auto entry = std::make_unique<LocalizationObject>();
    entry->SetKey(key);
    entry->SetDefaultVariant({L::English, english});
    entry->SetVariants(std::move(variants));
    settings->LocalizationObjects.emplace_back(entry.get());
    entries.push_back(std::move(entry));
  }
  // Registers the service, which chooses the language and merges the remote rows.
  void Start(L device = L::English) {
    Engine::Devices::DeviceInfo::facts().systemLanguage = static_cast<Engine::Devices::SystemLanguage>(static_cast<int>(device));
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(service.get());
  }

  std::shared_ptr<Engine::Rendering::Material> latinMaterial = Engine::Rendering::Material::Create("Latin");
  std::shared_ptr<Engine::Rendering::Material> outlineMaterial = Engine::Rendering::Material::Create("Latin Outline");
  std::shared_ptr<Engine::Rendering::Material> cyrillicMaterial = Engine::Rendering::Material::Create("Cyrillic");
  // Each font's own material is its plain look.
  std::shared_ptr<const Engine::UI::FontAsset> latin = Font("Latin", latinMaterial);
  std::shared_ptr<const Engine::UI::FontAsset> cyrillic = Font("Cyrillic", cyrillicMaterial);
  std::unique_ptr<Core::Localization::LocalizationFrontSettings> english, russian;
  std::unique_ptr<Core::Localization::FontSettings> fonts;
  std::unique_ptr<Core::Localization::LocalizationSettings> settings;
  std::vector<std::unique_ptr<LocalizationObject>> entries;
  std::unique_ptr<LocalizationService> service;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
};

}  // namespace LocalizationTest
