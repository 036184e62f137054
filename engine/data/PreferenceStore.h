#pragma once
// The key-value preference store of strings, 32-bit integers and floats. Each key holds one value of
// one type; reading a key as another type gives the default. Writes through the SQLite backend are
// committed before the call returns, so nothing is lost or half-written when the process is killed;
// Save() makes them durable against a power loss as well. Writes that belong together are made
// inside a `Batch`: they reach the backend in one commit.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int32_t value);
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Makes every write so far durable: after it, a power loss keeps them. Writes in between are
  // committed (a killed process keeps them) but may be lost with the power.
  virtual void Save() {}

  // Collects the writes and deletes made while it is open (the values read change at once) and
  // hands them to the backend in one transaction when the outermost batch commits: all of them
  // are kept or none is. A batch inside another commits with the outer one. DeleteAll is not
  // part of a batch. A batch that is not committed commits when it closes.
  class Batch {
   public:
    explicit Batch(PreferenceStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // True when the writes were kept (for an inner batch: left to the outer one); false when the
    // backend could not keep them (logged by the backend).
    bool Commit();

   private:
    PreferenceStore& store_;
    bool open_ = true;
    bool kept_ = true;
  };
  bool InBatch() const { return batchDepth_ > 0; }

  using StoredValue = std::variant<std::string, int32_t, float>;
  const std::map<std::string, StoredValue, std::less<>>& Entries() const { return values_; }

 protected:
  // Persistence hooks, called after the in-memory view has changed.
  virtual void OnWrite(const std::string& key, const StoredValue& value) = 0;
  virtual void OnDelete(const std::string& key) = 0;
  virtual void OnDeleteAll() = 0;
  // One change of a batch: the key's value now, or nothing when it was deleted.
  struct Change {
    std::string key;
    const StoredValue* value = nullptr;
  };
  // Keeps every change of a batch in one transaction; false when none could be kept. Backends
  // that write through need not override it.
  virtual bool OnCommit(const std::vector<Change>& changes);
  // Backends fill the view when they open.
  void Load(std::string key, StoredValue value) { values_[std::move(key)] = std::move(value); }

 private:
  void Write(std::string_view key, StoredValue value);
  void Touch(const std::string& key);
  bool CommitBatch();
  std::map<std::string, StoredValue, std::less<>> values_;
  int batchDepth_ = 0;
  // The keys a batch changed, in the order of their first change.
  std::vector<std::string> batchKeys_;
};

// Keeps values for the life of the object; for tests and for the fallback when storage fails.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  explicit MemoryPreferenceStore(std::map<std::string, StoredValue, std::less<>> values) {
    for (auto& [key, value] : values) Load(key, std::move(value));
  }

 protected:
  void OnWrite(const std::string&, const StoredValue&) override {}
  void OnDelete(const std::string&) override {}
  void OnDeleteAll() override {}
};

// One SQLite file; each write is one committed transaction (WAL journal, normal synchronous mode):
// it survives a killed process once the call returns; a power loss may lose the writes since the
// last Save() (a sync of the journal) but never corrupts the store. While writes fail (a full disk)
// the first failure is logged, then a count once a minute, and one line when writes succeed again.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the file (and its folder). A store another process holds is waited for (a
  // busy time-out per attempt, a few attempts). Only a file proven not to be a store or damaged
  // is moved aside (to "<path>.corrupt", or "<path>.corrupt<N>" when taken) and a fresh store is
  // started with the rows that could still be read. On any other failure (locked, unreadable,
  // read-only, full disk) there is no value and the file is left as it is (logged).
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path);
  // The saved values of a store that cannot be opened for writing, read without changing the file
  // (empty when even that fails, logged): the session plays on them in memory.
  static std::unique_ptr<MemoryPreferenceStore> ReadSaved(const std::string& path);
  // Test seams: `fault` returns an SQLite result code that the next open (read-write, or the
  // read-only read) fails with, or SQLITE_OK (0) to go on; attempts bounds the busy retries.
  static void SetOpenFaultForTests(std::function<int(bool readOnly)> fault);
  static void SetOpenAttemptsForTests(int attempts);
  // Test seam: the seconds the failure log measures its minutes in (a steady clock otherwise).
  static void SetClockForTests(std::function<double()> clock);
  // Kill-test seam: called before each write or commit reaches the file.
  static void SetBeforeWriteForTests(std::function<void()> hook);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::string& path() const { return path_; }
  void Save() override;
  // Test seam: the file may grow to `pages` pages at most, so writes beyond fail as on a full disk.
  void LimitPagesForTests(int pages);

 protected:
  void OnWrite(const std::string& key, const StoredValue& value) override;
  void OnDelete(const std::string& key) override;
  void OnDeleteAll() override;
  bool OnCommit(const std::vector<Change>& changes) override;

 private:
  struct Db;
  // Runs the changes, with every change that failed before, in one transaction; on failure the
  // transaction is rolled back and all of them are tried again with the next write, so keys
  // written together never reach the file apart.
  bool Persist(std::vector<Change> changes);
  // False, with what failed and why in `error`, when the change did not reach the file.
  bool Run(const Change& change, std::string& error);
  explicit SqlitePreferenceStore(std::string path, std::unique_ptr<Db> db);
  static std::unique_ptr<Db> OpenDb(const std::string& path, std::string& error, int& code);
  // The failure log: `what` failed (and why), or a change reached the store.
  void Failed(const std::string& what);
  void Succeeded();
  std::string path_;
  std::unique_ptr<Db> db_;
  std::vector<std::string> unsaved_;
};

// The process-wide store the game reads and writes. Until one is set, the first use opens the
// SQLite file "prefs.sqlite" in the persistent-data folder; when it cannot be opened for writing,
// the session plays in memory on the values read from it, and the file is left for the next run.
class PlayerPrefs {
 public:
  static void SetCurrent(std::shared_ptr<PreferenceStore> store);
  // Installs a fresh in-memory store (tests that must not touch the player's folder) and returns it.
  static std::shared_ptr<MemoryPreferenceStore> UseMemoryStore();
  static PreferenceStore& Current();
  // Drops the current store (the next use opens the default again); tests use it between cases.
  static void Reset();

  static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Current().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int32_t value) { Current().SetInt(key, value); }
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Current().GetInt(key, defaultValue); }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Current().GetFloat(key, defaultValue); }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  static void Save() { Current().Save(); }
};

}  // namespace Engine
