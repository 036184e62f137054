#pragma once
// A file layer for SQLite over the default one that keeps a copy of each file as it was at its
// last sync: what a power loss leaves on the disk (later writes may all be gone; a deleted file
// stays deleted). It can also refuse writes, as a full disk does. While it lives it is SQLite's
// default file layer.
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "engine/data/Files.h"

class SyncedImageVfs {
 public:
  SyncedImageVfs() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "synced_image";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    vfs_.pNext = nullptr;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SyncedImageVfs() { sqlite3_vfs_unregister(&vfs_); }
  SyncedImageVfs(const SyncedImageVfs&) = delete;
  SyncedImageVfs& operator=(const SyncedImageVfs&) = delete;

  // Writes each synced file into `folder` under its own name; files never synced are left out.
  void WriteImage(const std::string& folder) const {
    std::filesystem::create_directories(folder);
    for (const auto& [path, bytes] : synced_)
      Engine::Files::WriteAllText(Engine::Files::Combine(folder, std::filesystem::path(path).filename().string()),
                                  bytes);
  }

  bool failWrites = false;

 private:
  struct File {
    sqlite3_file base;
    SyncedImageVfs* owner;
    const char* path;  // SQLite keeps the name alive until the file is closed
    sqlite3_file* real;
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = static_cast<SyncedImageVfs*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    file->owner = self;
    file->path = name;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = self->base_->xOpen(self->base_, name, file->real, flags, outFlags);
    file->base.pMethods = rc == SQLITE_OK && file->real->pMethods ? &kMethods : nullptr;
    return rc;
  }
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    auto* self = static_cast<SyncedImageVfs*>(vfs->pAppData);
    self->synced_.erase(name);
    return self->base_->xDelete(self->base_, name, syncDir);
  }
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, at);
  }
  static int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    if (reinterpret_cast<File*>(f)->owner->failWrites) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
  static int Sync(sqlite3_file* f, int flags) {
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    auto* file = reinterpret_cast<File*>(f);
    sqlite3_int64 size = 0;
    if (rc != SQLITE_OK || !file->path || Real(f)->pMethods->xFileSize(Real(f), &size) != SQLITE_OK) return rc;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0) Real(f)->pMethods->xRead(Real(f), bytes.data(), static_cast<int>(size), 0);
    file->owner->synced_[file->path] = std::move(bytes);
    return rc;
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
  static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), at, n, out);
  }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

  static constexpr sqlite3_io_methods kMethods = {3,
                                                  &Close,
                                                  &Read,
                                                  &Write,
                                                  &Truncate,
                                                  &Sync,
                                                  &FileSize,
                                                  &Lock,
                                                  &Unlock,
                                                  &CheckReservedLock,
                                                  &FileControl,
                                                  &SectorSize,
                                                  &DeviceCharacteristics,
                                                  &ShmMap,
                                                  &ShmLock,
                                                  &ShmBarrier,
                                                  &ShmUnmap,
                                                  &Fetch,
                                                  &Unfetch};

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  std::map<std::string, std::string> synced_;
};
