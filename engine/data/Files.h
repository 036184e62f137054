#pragma once
// Files in the player's persistent-data folder and the temporary cache folder, written atomically,
// and the guard that keeps relative paths from outside input inside their folder.
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// The application's folder name under the platform's data and cache homes ("BusinessTycoon").
void SetApplicationName(std::string name);
// Persistent data: the setting when given, else $XDG_DATA_HOME (or ~/.local/share) / app name.
std::string PersistentDataPath();
void SetPersistentDataPath(std::string path);  // empty restores the platform's folder
// Temporary cache: the setting when given, else $XDG_CACHE_HOME (or ~/.cache) / app name.
std::string TemporaryCachePath();
void SetTemporaryCachePath(std::string path);

// Joins with a single "/" between the parts.
std::string Combine(std::string_view a, std::string_view b);

// True for a non-empty relative path with no ".." segment, no empty absolute start, no drive or
// backslash root and no NUL; such a path cannot leave the folder it is joined to.
bool IsSafeRelativePath(std::string_view relative);
// base + "/" + relative when the relative path is safe; no value otherwise.
std::optional<std::string> ResolveInside(std::string_view base, std::string_view relative);

bool Exists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectory(const std::string& path);
std::optional<std::string> ReadAllText(const std::string& path);
// Writes to a temporary file beside the target, flushes it to storage and renames it over the
// target, so readers see the old or the new content and never a part. Creates the folder.
bool WriteAllText(const std::string& path, std::string_view content);
// The same without logging (safe off the main thread); the reason of a failure goes to `error`.
bool TryWriteAllText(const std::string& path, std::string_view content, std::string& error);
// Removes the temporary files that writes of processes no longer running left in `folder` (a
// process killed mid-write); returns how many.
int RemoveStaleTempFiles(const std::string& folder);
bool Delete(const std::string& path);
// Where a damaged file is kept for inspection: "<path>.corrupt", or the first "<path>.corrupt<N>"
// not taken, so an earlier one is never replaced.
std::string AsideName(const std::string& path);
// The last path component, with or without its extension.
std::string GetFileName(std::string_view path, bool withoutExtension = false);

}  // namespace Engine::Files

namespace Engine::Clipboard {
// The system clipboard; headless runs keep it in the process so tests can read what was copied.
void SetText(std::string text);
std::string GetText();
}  // namespace Engine::Clipboard
