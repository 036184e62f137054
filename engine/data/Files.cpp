#include "engine/data/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/dotnet/LogShim.h"

namespace Engine::Files {
namespace {

struct Settings {
  std::mutex mutex;
  std::string appName = "BusinessTycoon";
  std::string persistent;
  std::string cache;
};

Settings& S() {
  static Settings s;
  return s;
}

std::string Home(const char* xdgVar, const char* fallback) {
  if (const char* v = std::getenv(xdgVar); v && *v == '/') return v;
  const char* home = std::getenv("HOME");
  return Combine(home && *home ? home : "/tmp", fallback);
}

bool WriteFully(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void SetApplicationName(std::string name) {
  std::lock_guard lock(S().mutex);
  S().appName = std::move(name);
}

std::string PersistentDataPath() {
  std::lock_guard lock(S().mutex);
  if (!S().persistent.empty()) return S().persistent;
  return Combine(Home("XDG_DATA_HOME", ".local/share"), S().appName);
}

void SetPersistentDataPath(std::string path) {
  std::lock_guard lock(S().mutex);
  S().persistent = std::move(path);
}

std::string TemporaryCachePath() {
  std::lock_guard lock(S().mutex);
  if (!S().cache.empty()) return S().cache;
  return Combine(Home("XDG_CACHE_HOME", ".cache"), S().appName);
}

void SetTemporaryCachePath(std::string path) {
  std::lock_guard lock(S().mutex);
  S().cache = std::move(path);
}

std::string Combine(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  std::string r(a);
  if (r.back() == '/') r.pop_back();
  if (b.front() == '/') b.remove_prefix(1);
  r += '/';
  r += b;
  return r;
}

bool IsSafeRelativePath(std::string_view p) {
  if (p.empty()) return false;
  if (p.find('\0') != std::string_view::npos) return false;
  if (p.front() == '/' || p.front() == '\\') return false;
  if (p.size() >= 2 && p[1] == ':') return false;  // drive letters
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = p.size();
    if (p.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> ResolveInside(std::string_view base, std::string_view relative) {
  if (!IsSafeRelativePath(relative)) return std::nullopt;
  return Combine(base, relative);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool CreateDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return DirectoryExists(path);
}

std::optional<std::string> ReadAllText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool WriteAllText(const std::string& path, std::string_view content) {
  std::string error;
  if (TryWriteAllText(path, content, error)) return true;
  Detail::LogError("Cannot write file " + path + ": " + error);
  return false;
}

bool TryWriteAllText(const std::string& path, std::string_view content, std::string& error) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool ok = WriteFully(fd, content) && ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    error = std::strerror(ok ? errno : err);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches storage with the folder's entry.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

int RemoveStaleTempFiles(const std::string& folder) {
  std::error_code ec;
  int removed = 0;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // "<name>.tmp<pid>_<n>", the form TryWriteAllText gives its temporary files.
    const size_t mark = name.rfind(".tmp");
    if (mark == std::string::npos || mark == 0) continue;
    const std::string_view rest = std::string_view(name).substr(mark + 4);
    const size_t underscore = rest.find('_');
    if (underscore == 0 || underscore == std::string_view::npos || underscore + 1 == rest.size()) continue;
    const std::string_view pidText = rest.substr(0, underscore), countText = rest.substr(underscore + 1);
    auto digits = [](std::string_view t) { return t.find_first_not_of("0123456789") == std::string_view::npos; };
    if (!digits(pidText) || !digits(countText) || pidText.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(pidText)));
    // A file of a process that still runs may be a write in progress.
    if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    if (std::filesystem::remove(it->path(), ec)) ++removed;
    ec.clear();
  }
  return removed;
}

std::string AsideName(const std::string& path) {
  std::error_code ec;
  std::string name = path + ".corrupt";
  for (int n = 1; std::filesystem::exists(name, ec); ++n) name = path + ".corrupt" + std::to_string(n);
  return name;
}

bool Delete(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

std::string GetFileName(std::string_view path, bool withoutExtension) {
  const auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (withoutExtension) {
    const auto dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
  }
  return std::string(name);
}

}  // namespace Engine::Files

namespace Engine::Clipboard {
namespace {
std::mutex& M() {
  static std::mutex m;
  return m;
}
std::string& Text() {
  static std::string t;
  return t;
}
}  // namespace
void SetText(std::string text) {
  std::lock_guard lock(M());
  Text() = std::move(text);
}
std::string GetText() {
  std::lock_guard lock(M());
  return Text();
}
}  // namespace Engine::Clipboard
