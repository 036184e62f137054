#pragma once
// The single gateway between the game's features and the preference store: an object is written
// as record JSON under a string key, committed before the call returns (a killed process keeps
// it); ForceSave syncs the store, after which a power loss keeps every write so far. Loading
// makes a fresh object and overwrites it from the stored text, so a missing key gives defaults.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "sdk/OrvantaPlatformManager.h"

namespace Core::Infrastructure::Saves {

class SaveLoadSystem {
 public:
  template <class T>
  static void Save(const std::string& key, const T& data) {
    SaveObject(key, data);
  }
  static void Save(const std::string& key, const std::string& json) { SaveJson(key, json); }
  static void Save(const std::string& key, const char* json) { SaveJson(key, json); }
  static void ForceSave() { Flush(); }

  // Runs `writes` so that every save they make reaches the store in one commit (a kill keeps all
  // of them or none), then flushes the store. False when the store could not keep them: nothing
  // of them is on disk then, though the session goes on with the values. The events the writes
  // send go out after the commit: a kill before it must not have told the publisher of what the
  // next start does again (a purchase delivered again).
  static bool SaveTogether(const std::function<void()>& writes) {
    const OrvantaSpace::OrvantaPlatformManager::HeldEvents held;
    Engine::PreferenceStore::Batch batch(Engine::PlayerPrefs::Current());
    writes();
    if (!batch.Commit()) return false;
    Flush();
    return true;
  }

  // A stored text that cannot be read (logged once with its key and why) leaves the defaults.
  template <class T>
  static T Load(const std::string& key) {
    return LoadObject<T>(key);
  }
  // The same, telling whether the key held a text that could not be read (as against no text).
  template <class T>
  static T Load(const std::string& key, bool& unreadable) {
    T obj{};
    auto v = ReadObject(key);
    unreadable = !v && Engine::PlayerPrefs::HasKey(key);
    if (v) {
      Engine::Json::ReadContext ctx{Engine::Json::Dialect::Record, key};
      Engine::Json::ReadRecord(*v, obj, ctx);
    }
    return obj;
  }

  // Nothing when the key is missing or its text yields no T (logged with its key).
  template <class T>
  static std::optional<T> LoadGeneralJson(const std::string& key) {
    return LoadGeneralJsonObject<T>(key);
  }

  // The JSON object saved under `key`: nothing, silently, when the key is missing; nothing and one
  // log line naming the key and why when the stored value is not a readable object.
  static std::optional<Engine::Json::Value> ReadObject(const std::string& key) {
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = StoredText(key);
    Engine::Json::Value v;
    std::string why;
    if (!Engine::Json::TryParse(text, v, why)) {
      Unreadable(key, text.empty() ? "it is empty or not a text" : why);
      return std::nullopt;
    }
    if (!v.is_object()) {
      Unreadable(key, "it is not a JSON object");
      return std::nullopt;
    }
    return v;
  }

  static void Clear(const std::string& key) { Engine::PlayerPrefs::DeleteKey(key); }

 private:
  template <class T>
  static void SaveObject(const std::string& key, const T& data) {
    SaveJson(key, Engine::RecordJson::ToJson(data));
  }
  template <class T>
  static T LoadObject(const std::string& key) {
    bool unreadable = false;
    return Load<T>(key, unreadable);
  }
  template <class T>
  static std::optional<T> LoadGeneralJsonObject(const std::string& key) {
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    auto v = Engine::GeneralJson::Deserialize<T>(StoredText(key));
    if (!v) Engine::Log::Warning("Saved data \"" + key + "\" cannot be read; its defaults are used.");
    return v;
  }
  static std::string StoredText(const std::string& key) { return Engine::PlayerPrefs::GetString(key, ""); }
  static void Unreadable(const std::string& key, const std::string& why) {
    Engine::Log::Warning("Saved data \"" + key + "\" cannot be read (" + why + "); its defaults are used.");
  }
  // The store commits each write before it returns; its sync is left to the save moments
  // (ForceSave: the game clock's periodic save, pause, quit; and a purchase's SaveTogether), as one
  // costs a disk flush.
  static void SaveJson(const std::string& key, std::string_view json) { Engine::PlayerPrefs::SetString(key, json); }
  // Inside SaveTogether the sync waits for its commit.
  static void Flush() {
    if (!Engine::PlayerPrefs::Current().InBatch()) Engine::PlayerPrefs::Save();
  }
};

}  // namespace Core::Infrastructure::Saves
