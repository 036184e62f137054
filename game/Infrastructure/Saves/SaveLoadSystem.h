#pragma once
// The single gateway between the game's features and the preference store: an object is written
// as record JSON under a string key and the store is flushed before the call returns; loading
// makes a fresh object and overwrites it from the stored text, so a missing key gives defaults.
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"

namespace Core::Infrastructure::Saves {

class SaveLoadSystem {
 public:
  template <class T>
  static void Save(const std::string& key, const T& data) {
    SaveJson(key, Engine::RecordJson::ToJson(data));
  }
  static void Save(const std::string& key, const std::string& json) { SaveJson(key, json); }
  static void Save(const std::string& key, const char* json) { SaveJson(key, json); }
  static void ForceSave() { Engine::PlayerPrefs::Save(); }

  // A corrupt stored text is logged by the reader and leaves the defaults.
  template <class T>
  static T Load(const std::string& key) {
    T obj{};
    Engine::RecordJson::FromJsonOverwrite(Engine::PlayerPrefs::GetString(key, ""), obj);
    return obj;
  }

  // Nothing when the key is missing or its text yields no T.
  template <class T>
  static std::optional<T> LoadGeneralJson(const std::string& key) {
    return Engine::GeneralJson::Deserialize<T>(Engine::PlayerPrefs::GetString(key, ""));
  }

  static void Clear(const std::string& key) { Engine::PlayerPrefs::DeleteKey(key); }

 private:
  static void SaveJson(const std::string& key, std::string_view json) {
    Engine::PlayerPrefs::SetString(key, json);
    Engine::PlayerPrefs::Save();
  }
};

}  // namespace Core::Infrastructure::Saves
