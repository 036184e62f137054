#pragma once
// Decides the language the game shows, hands out a key's text in it with the font that draws it,
// and re-sends subscribed texts when the language changes.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/Services/IService.h"
#include "game/Localization/Core/LocalizationSetData.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "sdk/OrvantaLanguages.h"

namespace Core::Localization {

// A language-change callback, told apart from others by its target object and member.
struct LanguageChangeCallback {
  const void* target = nullptr;
  std::string member;
  std::function<void(const LocalizationSetData&)> call;

  template <class T>
  static LanguageChangeCallback Of(T* target, void (T::*method)(const LocalizationSetData&)) {
    LanguageChangeCallback c;
    c.target = target;
    c.member.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    c.call = [target, method](const LocalizationSetData& data) { (target->*method)(data); };
    return c;
  }
  bool SameAs(const LanguageChangeCallback& other) const { return target == other.target && member == other.member; }
};

struct LanguageOverride {
  OrvantaLanguages LanguageToChange = OrvantaLanguages::English;
  OrvantaLanguages LanguageSet = OrvantaLanguages::English;
};

struct SubscribeToLanguageChangeData {
  std::string Key;
  std::string DefaultText;
  std::string FontTag;
};

class LocalizationService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static constexpr const char* LanguageSaveKey = "language_key";

  Engine::Ptr<LocalizationSettings> _localizationSettings;
  std::vector<LanguageOverride> languageOverrides;
  bool isNeedOverrideLanguageBuildIn = false;
  OrvantaLanguages overrideLanguageBuildIn = OrvantaLanguages::English;
  OrvantaLanguages currentLanguage = OrvantaLanguages::English;
  bool isSetup = false;
  Engine::Event<> OnSetup;
  // In the order of first subscription; one record per key.
  std::vector<std::pair<SubscribeToLanguageChangeData, std::vector<LanguageChangeCallback>>> messageBus;

  void OnServiceCreated() override;
  void Setup();
  void OnSDKInitializeComplete();

  LocalizationSetData GetText(const std::string& key, const std::string& defaultValue, const std::string& fontTag,
                              const std::optional<LanguageChangeCallback>& onLanguageChange = std::nullopt);
  LocalizationSetData GetText(const std::string& key, const std::string& defaultValue,
                              const std::shared_ptr<const Engine::UI::FontAsset>& fontWhichUse,
                              const std::shared_ptr<Engine::Rendering::Material>& material,
                              const std::optional<LanguageChangeCallback>& onLanguageChange = std::nullopt);
  void SubscribeToLanguageChangeEvent(const std::string& key, const std::string& defaultText, const std::string& fontTag,
                                      const LanguageChangeCallback& onLanguageChange);
  void UnsubscribeToLanguageChangeEvent(const LanguageChangeCallback& onLanguageChange);
  void SendEvents();

  void SetLanguages(OrvantaLanguages language);
  void OnOrvantaLanguagesValueChanged(OrvantaLanguages language) { SetLanguages(language); }
  void SaveCurrentLanguage();
  void ClearSavedLanguage();
  OrvantaLanguages GetLanguage() const { return currentLanguage; }
  OrvantaLanguages CurrentLanguage() const { return currentLanguage; }
  bool IsSetuped() const { return isSetup; }

  std::optional<FontData> GetFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                  const std::shared_ptr<Engine::Rendering::Material>& material) const;
  std::optional<FontData> GetFont(OrvantaLanguages language, const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                  const std::shared_ptr<Engine::Rendering::Material>& material) const;
  std::optional<FontData> GetFont(const std::string& tag) const;
  std::optional<FontData> GetDefaultFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                         const std::shared_ptr<Engine::Rendering::Material>& material) const;

  // The enumerator of a saved name ("Hugarian" and "Hungarian" both read 18); none for a name of no
  // language. Saved names match exactly; `ignoreCase` is for names a person types.
  static std::optional<OrvantaLanguages> ParseLanguage(const std::string& name, bool ignoreCase = false);
};

// The static way to the service; fetched again once the cached one is gone.
class Localization {
 public:
  static LocalizationService* Instance();
};

}  // namespace Core::Localization
