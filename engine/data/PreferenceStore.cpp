/*
 * Keeps string, integer and float preferences in an in-memory map that answers the reads, and
 * passes each change to a backend through virtual hooks. A setter changes the map first; outside a
 * batch the hook runs at once, while inside one just the key is noted and CommitBatch looks up its
 * final value later. The SQLite backend funnels single writes, deletes and batches into Persist,
 * which carries along the keys of earlier failures. Opening fills the map from the table, so later
 * reads do not touch the file. PlayerPrefs holds the process-wide store and falls back to a memory
 * store when the file cannot be opened.
 */
#include "engine/data/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <mutex>

#include "engine/data/Files.h"
#include "engine/dotnet/LogShim.h"

namespace Engine {

// ---- common view ----------------------------------------------------------------------------

void PreferenceStore::Write(std::string_view key, StoredValue value) {
  // The map compares with std::less<>, so a string_view is looked up without building a string;
  // the key is copied only when it is new.
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  // In a batch only the key is remembered, not the value: CommitBatch reads the value from the
  // map, so several writes to one key reach the backend as one change.
  if (batchDepth_ > 0) {
    Touch(it->first);
    return;
  }
  OnWrite(it->first, it->second);
}

// Keeps each key once, at the place of its first change: writes to a, b, a leave the list as a, b.
// The search is linear, so the cost of a batch grows with the square of its distinct keys.
void PreferenceStore::Touch(const std::string& key) {
  if (std::find(batchKeys_.begin(), batchKeys_.end(), key) == batchKeys_.end()) batchKeys_.push_back(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void PreferenceStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  // get_if yields null when the key holds another type, so a key set with SetInt reads here as the
  // default, with no conversion to text.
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
  // An absent key ends here: the backend gets no call and an open batch gets no entry.
  if (it == values_.end()) return;
  // The key is copied because erasing the node destroys it->first, and the copy is still needed
  // for the batch list or the hook.
  const std::string k = it->first;
  values_.erase(it);
  if (batchDepth_ > 0) {
    Touch(k);
    return;
  }
  OnDelete(k);
}

// Goes to the backend at once, even while a batch is open. Keys the batch had already noted stay
// listed, and when it commits they are looked up in the map as it is then.
void PreferenceStore::DeleteAll() {
  values_.clear();
  OnDeleteAll();
}

// Batches nest by depth: an outer and an inner one bring it to 2, the inner commit takes it to 1
// and sends nothing, and the outer commit takes it to 0 and sends everything. The store must
// outlive the batch, which holds a reference to it.
PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }

PreferenceStore::Batch::~Batch() { Commit(); }

bool PreferenceStore::Batch::Commit() {
  // A second call, including the one from the destructor after an explicit commit, returns the
  // first result and leaves the depth alone.
  if (!open_) return kept_;
  open_ = false;
  // The depth drops before CommitBatch runs, so the store is already out of the batch when the
  // backend hooks are called.
  if (--store_.batchDepth_ > 0) return kept_;
  kept_ = store_.CommitBatch();
  return kept_;
}

bool PreferenceStore::CommitBatch() {
  // The list is taken out and emptied before the backend is called, so the next batch starts from
  // nothing even when this commit fails.
  const std::vector<std::string> keys = std::move(batchKeys_);
  batchKeys_.clear();
  if (keys.empty()) return true;
  std::vector<Change> changes;
  changes.reserve(keys.size());
  for (const std::string& key : keys) {
    auto it = values_.find(key);
    // The pointers lead into the map nodes, so the map must not lose these keys until OnCommit
    // returns. A key set and then deleted in the same batch is absent by now and goes out as a
    // delete.
    changes.push_back({key, it == values_.end() ? nullptr : &it->second});
  }
  return OnCommit(changes);
}

// The default passes the changes on one by one and reports success whatever the hooks did; a
// backend that must keep them together has to override it.
bool PreferenceStore::OnCommit(const std::vector<Change>& changes) {
  for (const Change& c : changes) {
    if (c.value)
      OnWrite(c.key, *c.value);
    else
      OnDelete(c.key);
  }
  return true;
}

// ---- SQLite ---------------------------------------------------------------------------------

namespace {
// These numbers are stored in the type column of the file, so changing one would make existing
// rows read as the wrong type.
enum ValueType { kString = 0, kInt = 1, kFloat = 2 };
}

// Owns the connection and its two prepared statements. OpenDb may drop it half built, so each
// pointer can still be null when it is destroyed.
struct SqlitePreferenceStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  // Failures since the first one that is still unanswered by a success, those since the last line,
  // and when that line was written.
  int64_t failures = 0;
  int64_t unreported = 0;
  double lastLine = 0.0;
  // The statements go first, since sqlite3_close refuses to close a connection that still has
  // unfinalized ones. Finalizing a null statement does nothing.
  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (db) sqlite3_close(db);
  }
};

namespace {

// The test seams live in function-local statics, built on first use. An empty function means the
// seam is off, so callers test it before calling.
std::function<int(bool readOnly)>& OpenFault() {
  static std::function<int(bool)> fault;
  return fault;
}
std::function<void()>& BeforeWrite() {
  static std::function<void()> hook;
  return hook;
}
int& OpenAttempts() {
  static int attempts = 3;
  return attempts;
}
std::function<double()>& Clock() {
  static std::function<double()> clock;
  return clock;
}
// The steady clock does not jump when the system time is changed, which keeps the intervals in
// Failed correct.
double Now() {
  if (Clock()) return Clock()();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
constexpr double kFailureLineEvery = 60.0;

// SQLite puts the primary result in the low byte and details above it: the extended code 517
// (SQLITE_BUSY_SNAPSHOT) gives 517 & 0xff = 5, which is SQLITE_BUSY. Comparing the whole code
// would miss such variants.
int Primary(int code) { return code & 0xff; }
bool IsBusy(int code) { return Primary(code) == SQLITE_BUSY || Primary(code) == SQLITE_LOCKED; }
// Only these prove the file is not a store: anything else (locks, permissions, a full disk, a
// read-only folder, an I/O error) is a passing condition, and the file must be kept as it is.
bool IsCorrupt(int code) { return Primary(code) == SQLITE_NOTADB || Primary(code) == SQLITE_CORRUPT; }

// One row as the store keeps it; `why` names a value that could not be read as its type.
bool ReadRow(sqlite3_stmt* select, std::string& key, PreferenceStore::StoredValue& value, std::string& why) {
  // The text is fetched before its byte count, so the count is that of the UTF-8 form. Using the
  // count keeps a key with an embedded zero byte whole. A null key skips the row without a reason,
  // so ReadAll logs nothing for it.
  const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
  if (!k) return false;
  key.assign(k, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
  switch (sqlite3_column_int(select, 1)) {
    case kInt: {
      if (sqlite3_column_type(select, 2) != SQLITE_INTEGER) {
        why = "is not an integer";
        return false;
      }
      const sqlite3_int64 v = sqlite3_column_int64(select, 2);
      // An oversized integer is kept at the nearest limit, not dropped: 3000000000 is read as
      // 2147483647. Here `why` is set although the row is accepted, so it means a warning and not
      // a rejection.
      const sqlite3_int64 clamped = std::clamp<sqlite3_int64>(v, INT32_MIN, INT32_MAX);
      if (clamped != v) why = "is out of the integer range; read as " + std::to_string(clamped);
      value = static_cast<int32_t>(clamped);
      return true;
    }
    case kFloat:
      // An integer cell is accepted too, so a stored 2 reads as 2.0f; text, blob and NULL cells
      // are refused.
      if (sqlite3_column_type(select, 2) != SQLITE_FLOAT && sqlite3_column_type(select, 2) != SQLITE_INTEGER) {
        why = "is not a number";
        return false;
      }
      value = static_cast<float>(sqlite3_column_double(select, 2));
      return true;
    // Takes kString and also any type number not listed above, reading the cell as text. A NULL
    // cell becomes an empty string.
    default: {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
      const int len = sqlite3_column_bytes(select, 2);
      value = std::string(t ? t : "", t ? static_cast<size_t>(len) : 0);
      return true;
    }
  }
}

// Reads every row; false with the SQLite code when the read stopped early.
bool ReadAll(sqlite3* db, std::map<std::string, PreferenceStore::StoredValue, std::less<>>& into, int& code,
             std::string& error) {
  // Rows land in `into` as they are read and stay there when a later step fails; Open relies on
  // this to rescue the readable part of a damaged file.
  sqlite3_stmt* select = nullptr;
  code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs;", -1, &select, nullptr);
  if (code != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    sqlite3_finalize(select);
    return false;
  }
  while ((code = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key, why;
    PreferenceStore::StoredValue value;
    const bool ok = ReadRow(select, key, value, why);
    // `why` and `ok` are separate: a clamped integer is logged and kept, a value of the wrong kind
    // is logged and left out.
    if (!why.empty()) Detail::LogWarning("Saved preference \"" + key + "\" " + why + (ok ? "" : "; its default is used"));
    if (ok) into[std::move(key)] = std::move(value);
  }
  // The message is taken before the statement is finalized, while it still belongs to the failed
  // step.
  if (code != SQLITE_DONE) error = sqlite3_errmsg(db);
  sqlite3_finalize(select);
  const bool done = code == SQLITE_DONE;
  // SQLITE_DONE is the normal end of the rows; it is turned into SQLITE_OK so that callers can
  // compare with one success code.
  if (done) code = SQLITE_OK;
  return done;
}

// The type and value of an upsert.
void BindValue(sqlite3_stmt* s, const PreferenceStore::StoredValue& value) {
  // Fills parameters 2 and 3 of the upsert; Run binds the key as parameter 1. SQLITE_TRANSIENT
  // makes SQLite copy the text, so it need not outlive the call.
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
}

// A file name as an SQLite URI path: the characters a URI gives a meaning are escaped.
std::string UriPath(const std::string& path) {
  // For example "a?b" becomes "file:a%3Fb"; left bare, the question mark would start the URI's
  // query part and cut the file name short.
  std::string out = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      out += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void SqlitePreferenceStore::SetOpenFaultForTests(std::function<int(bool readOnly)> fault) {
  OpenFault() = std::move(fault);
}
// At least one attempt is kept, otherwise the loop in Open would not try the file at all.
void SqlitePreferenceStore::SetOpenAttemptsForTests(int attempts) { OpenAttempts() = attempts < 1 ? 1 : attempts; }
void SqlitePreferenceStore::SetClockForTests(std::function<double()> clock) { Clock() = std::move(clock); }
void SqlitePreferenceStore::SetBeforeWriteForTests(std::function<void()> hook) { BeforeWrite() = std::move(hook); }

// Returns a connection with its table and statements ready, or null with `code` and `error`
// filled. On each early return the Db destructor closes whatever was opened, so the caller has
// nothing to release.
std::unique_ptr<SqlitePreferenceStore::Db> SqlitePreferenceStore::OpenDb(const std::string& path, std::string& error,
                                                                         int& code) {
  auto db = std::make_unique<Db>();
  if (OpenFault()) {
    if ((code = OpenFault()(false)) != SQLITE_OK) {
      error = sqlite3_errstr(code);
      return nullptr;
    }
  }
  if ((code = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                              nullptr)) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, because the message is kept
    // in it; it is null when there was no memory for one.
    error = db->db ? sqlite3_errmsg(db->db) : "cannot open";
    return nullptr;
  }
  // Set before the setup statements, since switching to WAL and creating the table can meet a lock
  // held by another process. A blocked statement then waits up to 2000 ms before it reports busy.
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
    // The message is allocated by SQLite, so it is copied into the string first and then released
    // with sqlite3_free.
    error = msg ? msg : "setup failed";
    sqlite3_free(msg);
    code = sqlite3_extended_errcode(db->db);
    return nullptr;
  }
  // Both statements are prepared once and reused by Run for each change. The conflict clause
  // replaces type and value together, so a key that changes from integer to string keeps a single
  // row.
  if (sqlite3_prepare_v2(db->db,
                         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;",
                         -1, &db->upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db->db, "DELETE FROM prefs WHERE key = ?1;", -1, &db->remove, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db->db);
    code = sqlite3_extended_errcode(db->db);
    return nullptr;
  }
  code = SQLITE_OK;
  return db;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path) {
  std::error_code ec;
  // A bare file name has an empty parent and needs no folder. An error in creating the folder is
  // not examined here; it shows up when SQLite fails to open the file.
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string error;
  int code = SQLITE_OK;
  std::map<std::string, StoredValue, std::less<>> values;
  std::unique_ptr<Db> db;
  // A store another process holds is waited for: each attempt waits out the busy time-out.
  for (int attempt = 0; attempt < OpenAttempts(); ++attempt) {
    // Rows from an attempt that stopped halfway must not mix with those of the next one.
    values.clear();
    db = OpenDb(path, error, code);
    // A store that opens but cannot be read to the end counts as not opened. Dropping it here also
    // closes the connection before the file may be renamed below. The rows read so far stay in
    // `values`.
    if (db && !ReadAll(db->db, values, code, error)) db.reset();
    // Only a busy result is worth another attempt; success and any other error leave the loop at
    // once.
    if (db || !IsBusy(code)) break;
    Detail::LogWarning("Preference store is busy (" + error + "); trying again");
  }
  if (!db && IsCorrupt(code)) {
    // Only a file proven not to be a store is kept aside for inspection; play goes on with a
    // fresh store that keeps whatever rows could still be read.
    const std::string aside = Files::AsideName(path);
    Detail::LogError("Preference store is damaged (" + error + "); it is kept as \"" + aside +
                     "\" and a new one is started");
    std::filesystem::rename(path, aside, ec);
    // The write-ahead log can hold commits that are not yet in the main file, so it is moved along
    // under the matching name. Left behind, it would lie beside the new store under the name
    // SQLite looks for.
    if (std::filesystem::exists(path + "-wal", ec)) std::filesystem::rename(path + "-wal", aside + "-wal", ec);
    // The -shm file is only an index that SQLite rebuilds from the log, so it is removed and not
    // kept.
    std::filesystem::remove(path + "-shm", ec);
    db = OpenDb(path, error, code);
    if (db) {
      std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
      for (auto& [key, value] : values) {
        // Load fills the map without calling a hook, so the rescued row needs the explicit OnWrite
        // to reach the new file. Load gets a copy here because the value is used again on the next
        // line.
        store->Load(key, value);
        store->OnWrite(key, value);
      }
      return store;
    }
  }
  if (!db) {
    Detail::LogError("Cannot open the preference store (" + error + "); the file is left as it is");
    return nullptr;
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
  // These rows came from this very file, so Load alone is enough and nothing is written back.
  for (auto& [key, value] : values) store->Load(key, std::move(value));
  return store;
}

std::unique_ptr<MemoryPreferenceStore> SqlitePreferenceStore::ReadSaved(const std::string& path) {
  std::map<std::string, StoredValue, std::less<>> values;
  std::error_code ec;
  // A missing file is a normal first run: it gives an empty store and no log line.
  if (!std::filesystem::exists(path, ec)) return std::make_unique<MemoryPreferenceStore>();
  // Passing true tells the test seam that this is the read-only path, so a test can fail the
  // normal open and still let this one succeed.
  int code = OpenFault() ? OpenFault()(true) : SQLITE_OK;
  std::string error = code != SQLITE_OK ? sqlite3_errstr(code) : "";
  if (code == SQLITE_OK) {
    // Read-only first; "immutable" also reads a file whose folder allows no journal beside it.
    for (const std::string& uri : {UriPath(path), UriPath(path) + "?immutable=1"}) {
      sqlite3* db = nullptr;
      code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX, nullptr);
      if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        // The second URI starts over, so a partial read through the first leaves nothing behind.
        values.clear();
        // The returned bool is not needed: ReadAll sets `code`, which decides below whether the
        // next URI is tried.
        ReadAll(db, values, code, error);
      } else {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
      }
      // Runs after a failed open as well, because SQLite may have returned a connection that still
      // has to be closed; closing null does nothing.
      sqlite3_close(db);
      if (code == SQLITE_OK) break;
    }
  }
  if (code != SQLITE_OK) {
    Detail::LogError("The saved preferences cannot be read (" + error + "); this session starts from the defaults");
  }
  return std::make_unique<MemoryPreferenceStore>(std::move(values));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, std::unique_ptr<Db> db)
    : path_(std::move(path)), db_(std::move(db)) {}

// Defined here and not in the header, because unique_ptr needs the full Db type to destroy it.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::OnWrite(const std::string& key, const StoredValue& value) { Persist({{key, &value}}); }

void SqlitePreferenceStore::OnDelete(const std::string& key) { Persist({{key, nullptr}}); }

bool SqlitePreferenceStore::OnCommit(const std::vector<Change>& changes) { return Persist(changes); }

// Runs one upsert or delete on its prepared statement. It opens no transaction: called alone it
// commits by itself, and between BEGIN and COMMIT in Persist it is part of that transaction.
bool SqlitePreferenceStore::Run(const Change& change, std::string& error) {
  const std::string& key = change.key;
  sqlite3_stmt* s = change.value ? db_->upsert : db_->remove;
  // A statement that has been stepped refuses new bindings until it is reset.
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (change.value) BindValue(s, *change.value);
  // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as a success.
  const bool done = sqlite3_step(s) == SQLITE_DONE;
  if (!done) error = std::string(change.value ? "write" : "delete") + " failed for key \"" + key + "\": " + sqlite3_errmsg(db_->db);
  // Resetting straight away leaves no statement active between writes, and clearing the bindings
  // frees the copies of key and value. The error text above is taken first, before these calls.
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return done;
}

bool SqlitePreferenceStore::Persist(std::vector<Change> changes) {
  if (BeforeWrite()) BeforeWrite()();
  std::string error;
  // The common case of one change with nothing pending skips BEGIN and COMMIT, since SQLite
  // already makes a lone statement its own transaction.
  if (unsaved_.empty() && changes.size() == 1) {
    if (Run(changes.front(), error)) {
      Succeeded();
      return true;
    }
    Failed(error);
    unsaved_.push_back(changes.front().key);
    return false;
  }
  // Pending keys join with their value of now, not the one that failed. If a failed earlier and b
  // is written next, the transaction holds b and the current a, or a delete when a is gone. A key
  // already among the changes is skipped, so it is not written twice.
  for (const std::string& key : unsaved_) {
    if (std::any_of(changes.begin(), changes.end(), [&](const Change& c) { return c.key == key; })) continue;
    auto it = Entries().find(key);
    changes.push_back({key, it == Entries().end() ? nullptr : &it->second});
  }
  // IMMEDIATE takes the write lock at the start, so a store held by another process fails here and
  // not halfway through the changes.
  bool ok = sqlite3_exec(db_->db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) error = sqlite3_errmsg(db_->db);
  // After the first failure the remaining changes are skipped, which also keeps `error` at the
  // failure that caused it.
  for (const Change& c : changes) ok = ok && Run(c, error);
  if (ok && sqlite3_exec(db_->db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    ok = false;
    error = sqlite3_errmsg(db_->db);
  }
  if (ok) {
    unsaved_.clear();
    Succeeded();
    return true;
  }
  // A statement that failed may have ended the transaction already; then this has nothing to undo.
  if (!sqlite3_get_autocommit(db_->db)) sqlite3_exec(db_->db, "ROLLBACK;", nullptr, nullptr, nullptr);
  Failed("could not keep " + std::to_string(changes.size()) + " changes together (" + error +
         "); none of them is kept, and they go again with the next write");
  // `changes` already contains the earlier pending keys, so replacing the list loses none of them.
  // Only keys are kept, because the value pointers may be stale by the next write.
  unsaved_.clear();
  for (const Change& c : changes) unsaved_.push_back(c.key);
  return false;
}

void SqlitePreferenceStore::OnDeleteAll() {
  if (sqlite3_exec(db_->db, "DELETE FROM prefs;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Failed(std::string("clear failed: ") + sqlite3_errmsg(db_->db));
    return;
  }
  // With the table emptied, earlier failed writes have nothing left to restore and must not be
  // sent again.
  unsaved_.clear();
}

void SqlitePreferenceStore::LimitPagesForTests(int pages) {
  const std::string pragma = "PRAGMA max_page_count=" + std::to_string(pages) + ";";
  sqlite3_exec(db_->db, pragma.c_str(), nullptr, nullptr, nullptr);
}

void SqlitePreferenceStore::Save() {
  // Every write is already committed to the journal; one sync of the journal makes all of them
  // durable. The journal is synced on its own, not folded into the main file: that costs one
  // sync, where a checkpoint costs two and rewrites the pages (SQLite still checkpoints on its
  // own, syncing both). No journal open yet means nothing was written since the last checkpoint.
  sqlite3_file* journal = nullptr;
  int code = sqlite3_file_control(db_->db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal);
  if (code == SQLITE_OK && journal && journal->pMethods) code = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL);
  // A sync that works says nothing of writes (a full disk still syncs), so only a failure counts.
  if (code != SQLITE_OK) Failed(std::string("save failed: ") + sqlite3_errstr(code));
}

// With failures at 0, 10 and 70 seconds, the first is logged in full, the second is only counted,
// and the third logs 2 more failures and 3 since the first.
void SqlitePreferenceStore::Failed(const std::string& what) {
  const double now = Now();
  // The count is compared before it is raised, so only the first failure after a success takes
  // this branch and starts a new interval.
  if (db_->failures++ == 0) {
    db_->unreported = 0;
    db_->lastLine = now;
    Detail::LogError("Preference store " + what + "; while this lasts, failures are counted in one line a minute");
    return;
  }
  ++db_->unreported;
  if (now - db_->lastLine < kFailureLineEvery) return;
  Detail::LogError("Preference store: " + std::to_string(db_->unreported) +
                   " more changes failed in the last minute (" + std::to_string(db_->failures) +
                   " since the first; the last: " + what + ")");
  db_->unreported = 0;
  db_->lastLine = now;
}

// Runs after each successful Persist, so the usual case returns at once; the line is logged only
// when a run of failures ends.
void SqlitePreferenceStore::Succeeded() {
  if (db_->failures == 0) return;
  Detail::LogInfo("Preference store writes succeed again, after " + std::to_string(db_->failures) + " failed");
  db_->failures = 0;
  db_->unreported = 0;
}

// ---- facade ---------------------------------------------------------------------------------

namespace {
// A function-local static is built on first use, so the store can be reached during start-up
// whatever the order in which other globals are built.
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

// Lets go of this reference only; the store is destroyed, and its file closed, once no other
// shared_ptr holds it.
void PlayerPrefs::Reset() { CurrentStore().reset(); }

// The returned reference does not keep the store alive, so it must not be held across SetCurrent,
// UseMemoryStore or Reset.
PreferenceStore& PlayerPrefs::Current() {
  auto& store = CurrentStore();
  if (!store) {
    const std::string path = Files::Combine(Files::PersistentDataPath(), "prefs.sqlite");
    std::shared_ptr<PreferenceStore> opened = SqlitePreferenceStore::Open(path);
    if (!opened) {
      // The file stays untouched, so the next run uses it again.
      opened = SqlitePreferenceStore::ReadSaved(path);
      Detail::LogError("Progress made in this session will not be saved: the preference store cannot be written; "
                       "playing on the " + std::to_string(opened->Entries().size()) + " saved values in memory");
    }
    // The fallback is installed like a normal store, so the file is not tried again on each
    // access; that happens only after Reset or in a new process.
    store = std::move(opened);
  }
  return *store;
}

}  // namespace Engine
