/*
 * Settles the start language, then serves texts and fonts for it from the localization settings.
 * Creation clears the subscriptions, picks the language, warms the font cache and merges remote
 * texts before announcing that setup is done. Subscribers are kept per key, and a language change
 * resolves each key again and calls them with the result. Language choices are stored in the
 * player preferences by separate calls.
 */
#include "game/Localization/Core/LocalizationService.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace Core::Localization {

LocalizationService* Localization::Instance() {
  static Engine::Ptr<LocalizationService> cached;
  // The lookup runs only while the cached pointer is empty, so another service registered during
  // the first one's life is not picked up.
  if (!cached) cached = Engine::Ptr<LocalizationService>(::Infrastructure::Services::Service::Get<LocalizationService>());
  return cached.get();
}

std::optional<OrvantaLanguages> LocalizationService::ParseLanguage(const std::string& name, bool ignoreCase) {
  auto same = [&name, ignoreCase](std::string_view candidate) {
    // Sizes are compared first because std::equal reads as many characters from name as candidate
    // has, which would run past the end of a shorter name.
    return candidate.size() == name.size() &&
           std::equal(candidate.begin(), candidate.end(), name.begin(), [ignoreCase](char a, char b) {
             // The casts matter: std::tolower is undefined for negative values, which a plain char
             // can hold.
             return ignoreCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                               : a == b;
           });
  };
  // Tested apart from the loop, which knows this language by the enumerator's own spelling.
  if (same("Hungarian")) return OrvantaLanguages::Hungarian;
  // Hindi is the upper bound, so an enumerator added after it is not found until the bound moves.
  for (int value = 0; value <= static_cast<int>(OrvantaLanguages::Hindi); ++value) {
    auto language = static_cast<OrvantaLanguages>(value);
    if (same(OrvantaSpace::ToString(language))) return language;
  }
  return std::nullopt;
}

// Setup must come before the font call, which reads currentLanguage. Subscriptions made before
// this point are dropped.
void LocalizationService::OnServiceCreated() {
  messageBus.clear();
  Setup();
  Engine::Log::Info("Current language => " + std::string(OrvantaSpace::ToString(currentLanguage)));
  GetFont(nullptr, nullptr);  // fills the font cache of the current language's default look
  OnSDKInitializeComplete();
}

// Later sources win: the device language or the built-in override, then the first matching remap,
// then a valid saved name, which is not remapped. With German mapped to English, a German device
// starts in English, but a saved "French" gives French. The device value is cast by number, so
// both enums must number their languages alike. No events are sent.
void LocalizationService::Setup() {
  OrvantaLanguages language = isNeedOverrideLanguageBuildIn
                                  ? overrideLanguageBuildIn
                                  : static_cast<OrvantaLanguages>(static_cast<int>(Engine::Devices::DeviceInfo::systemLanguage()));
  // One step: the result is not remapped again.
  for (const auto& o : languageOverrides) {
    if (o.LanguageToChange == language) {
      language = o.LanguageSet;
      // With German to English and English to French both listed, German stops at English.
      break;
    }
  }
  if (Engine::PlayerPrefs::HasKey(LanguageSaveKey)) {
    const std::string saved = Engine::PlayerPrefs::GetString(LanguageSaveKey);
    if (auto parsed = ParseLanguage(saved)) {
      language = *parsed;
    } else {
      // A corrupt save must not stop the start-up; the value is kept as it is.
      Engine::Log::Warning("Saved language \"" + saved + "\" names no language; " +
                           std::string(OrvantaSpace::ToString(language)) + " is used.");
    }
  }
  currentLanguage = language;
}

void LocalizationService::OnSDKInitializeComplete() {
  if (!OrvantaSpace::OrvantaRemoteConfig::initialized) {
    Engine::Log::Warning("The SDK's remote configuration is not loaded; no remote texts are merged.");
  } else if (_localizationSettings && OrvantaSpace::OrvantaRemoteConfig::remoteJsonConfig.localization) {
    _localizationSettings->Setup(*OrvantaSpace::OrvantaRemoteConfig::remoteJsonConfig.localization);
  }
  // Reached with or without remote texts, so listeners are not left waiting. The flag is set first
  // so that a listener asking IsSetuped gets true.
  isSetup = true;
  OnSetup.Invoke();
}

LocalizationSetData LocalizationService::GetText(const std::string& key, const std::string& defaultValue,
                                                 const std::string& fontTag,
                                                 const std::optional<LanguageChangeCallback>& onLanguageChange) {
  LocalizationSetData result(defaultValue, std::nullopt);
  // Without settings the caller gets its default value back and no callback is registered.
  if (!_localizationSettings) return result;
  // The font decides the path. With a font, the key's text in the current language is used;
  // without one, the default-language text is returned with no font. A key that has no entry
  // leaves defaultValue and no font.
  std::optional<FontData> font = _localizationSettings->GetFontVariant(currentLanguage, fontTag);
  if (onLanguageChange) SubscribeToLanguageChangeEvent(key, defaultValue, fontTag, *onLanguageChange);
  if (font) {
    if (auto entry = _localizationSettings->GetLocalizationObject(key, currentLanguage)) {
      result.Text = entry->Text;
      // The entry fell back to the default text, so the font must be the default language's rather
      // than the current one's.
      if (entry->GetDefaultStatus()) font = _localizationSettings->GetDefaultFont(fontTag);
      result.FontData = font;
    }
  } else if (auto entry = _localizationSettings->GetDefaultLocalizationObject(key)) {
    result.Text = entry->Text;
  }
  return result;
}

LocalizationSetData LocalizationService::GetText(const std::string& key, const std::string& defaultValue,
                                                 const std::shared_ptr<const Engine::UI::FontAsset>& fontWhichUse,
                                                 const std::shared_ptr<Engine::Rendering::Material>& material,
                                                 const std::optional<LanguageChangeCallback>& onLanguageChange) {
  // The font is reduced to its tag because a tag can be looked up again in another language, which
  // is what a subscription needs.
  std::string tag;
  if (fontWhichUse && _localizationSettings && _localizationSettings->FontSettings)
    tag = _localizationSettings->FontSettings->GetFontTag(fontWhichUse, material);
  return GetText(key, defaultValue, tag, onLanguageChange);
}

void LocalizationService::SubscribeToLanguageChangeEvent(const std::string& key, const std::string& defaultText,
                                                         const std::string& fontTag,
                                                         const LanguageChangeCallback& onLanguageChange) {
  // A key has one record, so later subscribers share the default text and font tag given by the
  // first.
  auto record = std::find_if(messageBus.begin(), messageBus.end(), [&key](const auto& r) { return r.first.Key == key; });
  if (record == messageBus.end()) {
    messageBus.push_back({SubscribeToLanguageChangeData{key, defaultText, fontTag}, {}});
    // push_back may move the elements, so the iterator is taken afresh.
    record = std::prev(messageBus.end());
  }
  auto& callbacks = record->second;
  // Subscribing the same target and member twice under a key still gives one call per change.
  if (std::none_of(callbacks.begin(), callbacks.end(), [&](const auto& c) { return c.SameAs(onLanguageChange); }))
    callbacks.push_back(onLanguageChange);
}

// Removes one subscription per call, so a callback held under two keys takes two calls. The key's
// record stays, even with no callbacks left.
void LocalizationService::UnsubscribeToLanguageChangeEvent(const LanguageChangeCallback& onLanguageChange) {
  for (auto& [record, callbacks] : messageBus) {
    auto it = std::find_if(callbacks.begin(), callbacks.end(), [&](const auto& c) { return c.SameAs(onLanguageChange); });
    if (it != callbacks.end()) {
      callbacks.erase(it);
      return;
    }
  }
}

void LocalizationService::SendEvents() {
  // A copy: callbacks may subscribe or unsubscribe while they run.
  const auto bus = messageBus;
  // A callback removed during the round is still called in it, and one added waits for the next
  // change.
  for (const auto& [record, callbacks] : bus) {
    for (const auto& callback : callbacks) {
      // No callback is passed to GetText, so sending does not subscribe again.
      if (callback.call) callback.call(GetText(record.Key, record.DefaultText, record.FontTag));
    }
  }
}

void LocalizationService::SetLanguages(OrvantaLanguages language) {
  // Must be set before sending, since GetText reads it. The choice is not stored until
  // SaveCurrentLanguage.
  currentLanguage = language;
  SendEvents();
}

void LocalizationService::SaveCurrentLanguage() {
  // Stores the enumerator's name, which ParseLanguage reads back at the next Setup.
  Engine::PlayerPrefs::SetString(LanguageSaveKey, OrvantaSpace::ToString(currentLanguage));
  Engine::PlayerPrefs::Save();
}

// The running language stays; the next Setup decides without a saved name.
void LocalizationService::ClearSavedLanguage() {
  Engine::PlayerPrefs::DeleteKey(LanguageSaveKey);
  Engine::PlayerPrefs::Save();
}

std::optional<FontData> LocalizationService::GetFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                                     const std::shared_ptr<Engine::Rendering::Material>& material) const {
  return GetFont(currentLanguage, fontAsset, material);
}

std::optional<FontData> LocalizationService::GetFont(OrvantaLanguages language,
                                                     const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                                     const std::shared_ptr<Engine::Rendering::Material>& material) const {
  if (!_localizationSettings) return std::nullopt;
  return _localizationSettings->GetFontVariant(language, fontAsset, material);
}

std::optional<FontData> LocalizationService::GetFont(const std::string& tag) const {
  if (!_localizationSettings) return std::nullopt;
  // Looks the tag up for English, whatever the current language is.
  return _localizationSettings->GetFontVariant(OrvantaLanguages::English, tag);
}

std::optional<FontData> LocalizationService::GetDefaultFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                                            const std::shared_ptr<Engine::Rendering::Material>& material) const {
  if (!_localizationSettings) return std::nullopt;
  return _localizationSettings->GetDefaultFont(fontAsset, material);
}

}  // namespace Core::Localization
