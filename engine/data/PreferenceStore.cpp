#include "engine/data/PreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>

#include "engine/data/Files.h"
#include "engine/dotnet/LogShim.h"

namespace Engine {

// ---- common view ----------------------------------------------------------------------------

void PreferenceStore::Write(std::string_view key, StoredValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  OnWrite(it->first, it->second);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void PreferenceStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(defaultValue);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const auto* v = std::get_if<float>(&it->second)) return *v;
  return defaultValue;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  const std::string k = it->first;
  values_.erase(it);
  OnDelete(k);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  OnDeleteAll();
}

// ---- SQLite ---------------------------------------------------------------------------------

namespace {
enum ValueType { kString = 0, kInt = 1, kFloat = 2 };
}

struct SqlitePreferenceStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (db) sqlite3_close(db);
  }
};

std::unique_ptr<SqlitePreferenceStore::Db> SqlitePreferenceStore::OpenDb(const std::string& path, std::string& error) {
  auto db = std::make_unique<Db>();
  if (sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    error = db->db ? sqlite3_errmsg(db->db) : "cannot open";
    return nullptr;
  }
  sqlite3_busy_timeout(db->db, 2000);
  const char* setup =
      // A commit reaches the journal file before the write returns, so a killed process keeps it;
      // the journal is synced at checkpoints, so a power loss may drop the last commits but never
      // leaves a torn store. Set first, so that making a new store syncs no more than that either.
      "PRAGMA synchronous=NORMAL;"
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
  char* msg = nullptr;
  if (sqlite3_exec(db->db, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
    error = msg ? msg : "setup failed";
    sqlite3_free(msg);
    return nullptr;
  }
  if (sqlite3_prepare_v2(db->db,
                         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;",
                         -1, &db->upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db->db, "DELETE FROM prefs WHERE key = ?1;", -1, &db->remove, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db->db);
    return nullptr;
  }
  return db;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path) {
  std::error_code ec;
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string error;
  auto db = OpenDb(path, error);
  if (!db && std::filesystem::exists(path, ec)) {
    // An unreadable file (not a database, or damaged) is kept aside for inspection; play goes on
    // with a fresh store.
    Detail::LogError("Preference store is unreadable (" + error + "); starting a new one");
    std::filesystem::rename(path, path + ".corrupt", ec);
    std::filesystem::remove(path + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
    db = OpenDb(path, error);
  }
  if (!db) {
    Detail::LogError("Cannot open the preference store: " + error);
    return nullptr;
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(store->db_->db, "SELECT key, type, value FROM prefs;", -1, &select, nullptr) == SQLITE_OK) {
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      const int keyLen = sqlite3_column_bytes(select, 0);
      if (!k) continue;
      std::string key(k, static_cast<size_t>(keyLen));
      switch (sqlite3_column_int(select, 1)) {
        case kInt:
          store->Load(std::move(key), static_cast<int32_t>(sqlite3_column_int(select, 2)));
          break;
        case kFloat:
          store->Load(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
          break;
        default: {
          const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
          const int len = sqlite3_column_bytes(select, 2);
          store->Load(std::move(key), std::string(t ? t : "", t ? static_cast<size_t>(len) : 0));
          break;
        }
      }
    }
    if (rc != SQLITE_DONE) Detail::LogError(std::string("Preference store read failed: ") + sqlite3_errmsg(store->db_->db));
  }
  sqlite3_finalize(select);
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, std::unique_ptr<Db> db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::OnWrite(const std::string& key, const StoredValue& value) {
  sqlite3_stmt* s = db_->upsert;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const auto* str = std::get_if<std::string>(&value)) {
    sqlite3_bind_int(s, 2, kString);
    sqlite3_bind_text(s, 3, str->data(), static_cast<int>(str->size()), SQLITE_TRANSIENT);
  } else if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(s, 2, kInt);
    sqlite3_bind_int(s, 3, *i);
  } else {
    sqlite3_bind_int(s, 2, kFloat);
    sqlite3_bind_double(s, 3, static_cast<double>(std::get<float>(value)));
  }
  if (sqlite3_step(s) != SQLITE_DONE) {
    Detail::LogError("Preference store write failed for key \"" + key + "\": " + sqlite3_errmsg(db_->db));
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
}

void SqlitePreferenceStore::OnDelete(const std::string& key) {
  sqlite3_stmt* s = db_->remove;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_DONE) {
    Detail::LogError(std::string("Preference store delete failed: ") + sqlite3_errmsg(db_->db));
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
}

void SqlitePreferenceStore::OnDeleteAll() {
  if (sqlite3_exec(db_->db, "DELETE FROM prefs;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Detail::LogError(std::string("Preference store clear failed: ") + sqlite3_errmsg(db_->db));
  }
}

void SqlitePreferenceStore::Save() {
  // Each write is already committed to the journal; SQLite folds the journal back into the main
  // file on its own (automatic checkpoints, and when the store closes), not once per save.
}

// ---- facade ---------------------------------------------------------------------------------

namespace {
std::shared_ptr<PreferenceStore>& CurrentStore() {
  static std::shared_ptr<PreferenceStore> store;
  return store;
}
}  // namespace

void PlayerPrefs::SetCurrent(std::shared_ptr<PreferenceStore> store) { CurrentStore() = std::move(store); }

std::shared_ptr<MemoryPreferenceStore> PlayerPrefs::UseMemoryStore() {
  auto store = std::make_shared<MemoryPreferenceStore>();
  CurrentStore() = store;
  return store;
}

void PlayerPrefs::Reset() { CurrentStore().reset(); }

PreferenceStore& PlayerPrefs::Current() {
  auto& store = CurrentStore();
  if (!store) {
    const std::string path = Files::Combine(Files::PersistentDataPath(), "prefs.sqlite");
    std::shared_ptr<PreferenceStore> opened = SqlitePreferenceStore::Open(path);
    if (!opened) {
      Detail::LogError("Saved data will not survive this run: preference store unavailable");
      opened = std::make_shared<MemoryPreferenceStore>();
    }
    store = std::move(opened);
  }
  return *store;
}

}  // namespace Engine
