#include "sdk_extensions/CrossPromoAds/PromotionCache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/PreferenceStore.h"
#include "engine/net/Http.h"
#include "engine/render/ImageConversion.h"
#include "sdk/OrvantaManager.h"

namespace Kestrow::OrvantaExternals::PromotionCache {

bool IsAllowedEndpoint(const std::string& endpoint) { return OrvantaSpace::OrvantaServerManager::MayCarryToken(endpoint); }

std::string CachePath(const Kind& kind, const std::string& filePath) {
  return FileFullPath(kind, Engine::Files::TemporaryCachePath(), filePath);
}

std::string FileFullPath(const Kind& kind, const std::string& directory, const std::string& filePath) {
  if (!Engine::Files::IsSafeRelativePath(filePath)) return {};
  return Engine::Files::Combine(Engine::Files::Combine(directory, kind.folderName), filePath);
}

namespace {

void Warn(const Kind& kind, const std::string& message) {
  Engine::Log::Warning(std::string("Promotion cache ") + kind.folderName + ": " + message);
}

// The first symbolic link on the way from the module's folder (itself included) to P, or none.
std::optional<std::filesystem::path> LinkOnTheWay(const Kind& kind, const std::string& filePath) {
  std::filesystem::path at = Engine::Files::Combine(Engine::Files::TemporaryCachePath(), kind.folderName);
  std::error_code ec;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) return at;
  for (const auto& part : std::filesystem::path(filePath)) {
    at /= part;
    const auto status = std::filesystem::symlink_status(at, ec);
    if (ec || !std::filesystem::exists(status)) return std::nullopt;
    if (std::filesystem::is_symlink(status)) return at;
  }
  return std::nullopt;
}

// The cache follows no link: a link on the way to P is removed (the link, never what it points
// at), so P is fetched again as a plain file of the folder.
void DropLinks(const Kind& kind, const std::string& filePath) {
  while (const auto link = LinkOnTheWay(kind, filePath)) {
    std::error_code ec;
    std::filesystem::remove(*link, ec);
    Warn(kind, "the cached " + filePath + " is reached through a link (" + link->string() + "); " +
                   (ec ? "it cannot be removed (" + ec.message() + ") and is not used"
                       : "the link is removed and the file fetched again"));
    if (ec) return;
  }
}

std::string Extension(const std::string& filePath) {
  std::string ext = std::filesystem::path(filePath).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

bool IsUtf8Text(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0) return false;
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

// What the file's name says it holds, and why its bytes are not that; none when they are, or
// when the name claims nothing the cache can check. A video is judged by its first box alone, so
// a large one is not read whole.
std::optional<std::string> Damage(const std::string& filePath, const std::string& cachePath) {
  const std::string ext = Extension(filePath);
  const bool page = ext == ".html" || ext == ".htm", picture = ext == ".png" || ext == ".jpg" || ext == ".jpeg",
             video = ext == ".mp4";
  if (!page && !picture && !video) return std::nullopt;
  const std::string kind = page ? "a page" : picture ? "a picture" : "a video";
  std::error_code ec;
  const auto size = std::filesystem::file_size(cachePath, ec);
  if (ec) return kind + ", and it cannot be read";
  if (size == 0) return kind + ", and it is empty";
  if (video) {
    // An MP4 file opens with a box whose type, after its 4-byte size, is "ftyp".
    char head[8] = {};
    std::ifstream in(cachePath, std::ios::binary);
    if (!in.read(head, sizeof head) || std::string_view(head + 4, 4) != "ftyp") return kind + ", and it is not one";
    return std::nullopt;
  }
  const auto bytes = Engine::Files::ReadAllText(cachePath);
  if (!bytes) return kind + ", and it cannot be read";
  if (page && (!IsUtf8Text(*bytes) || bytes->find('<') == std::string::npos)) return kind + ", and it is not one";
  if (picture) {
    auto scratch = Engine::Rendering::Texture::Create("cache_check", 1, 1);
    if (!Engine::Rendering::ImageConversion::LoadImage(*scratch, *bytes)) return kind + ", and it does not decode";
  }
  return std::nullopt;
}

// A cached file that does not read as what its name says is dropped, so it is fetched again
// whole instead of being kept by a "not modified" answer or by the cache itself.
void DropDamaged(const Kind& kind, const std::string& filePath, const std::string& cachePath) {
  if (!Engine::Files::Exists(cachePath)) return;
  const auto damage = Damage(filePath, cachePath);
  if (!damage) return;
  const bool dropped = Engine::Files::Delete(cachePath);
  Warn(kind, "the cached " + filePath + " should be " + *damage + "; " +
                 (dropped ? "it is dropped and fetched again" : "it cannot be removed"));
}

}  // namespace

bool IsFileExists(const Kind& kind, const std::string& filePath) {
  const std::string path = CachePath(kind, filePath);
  return !path.empty() && !LinkOnTheWay(kind, filePath) && Engine::Files::Exists(path);
}

std::shared_ptr<Engine::Rendering::Sprite> LoadSprite(const Kind& kind, const std::string& filePath) {
  const std::string path = CachePath(kind, filePath);
  kind.log("Trying to load file: " + path);
  const auto bytes = path.empty() || LinkOnTheWay(kind, filePath) ? std::nullopt : Engine::Files::ReadAllText(path);
  auto texture = Engine::Rendering::Texture::Create(Engine::Files::GetFileName(filePath, true), 512, 512);
  if (!bytes || !Engine::Rendering::ImageConversion::LoadImage(*texture, *bytes)) {
    kind.logError("Failed to load texture from file: " + filePath);
    return nullptr;
  }
  auto sprite = Engine::Rendering::Sprite::Create(
      texture->name(), Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
      {0.5f, 0.5f}, 100.0f, texture);
  kind.log("Texture is loaded from file: " + path);
  return sprite;
}

Engine::Routine LoadFile(Kind kind, std::string endpoint, std::string filePath, bool useCache,
                         std::function<void()> onComplete, std::function<void()> onFail) {
  const std::string cachePath = CachePath(kind, filePath);
  if (cachePath.empty()) {
    // A server-given path must not reach outside the module's folder: nothing is asked or written.
    kind.logError("Refusing a path outside the cache folder: " + filePath);
    if (onFail) onFail();
    co_return;
  }
  DropLinks(kind, filePath);
  DropDamaged(kind, filePath, cachePath);
  const bool exists = IsFileExists(kind, filePath);
  if (exists && useCache) {
    kind.log("Local file is exists; no download needed: " + filePath);
    if (onComplete) onComplete();
    co_return;
  }
  bool succeeded = false;
  // Made before it is awaited: this compiler frees the temporaries of a co_await expression twice.
  Engine::Routine download = DownloadFile(kind, endpoint, filePath, cachePath, [&succeeded] { succeeded = true; }, nullptr);
  co_await std::move(download);
  if (succeeded || (exists && !useCache)) {
    if (onComplete) onComplete();
  } else if (onFail) {
    onFail();
  }
}

Engine::Routine DownloadFile(Kind kind, std::string endpoint, std::string filePath, std::string cacheFilePath,
                             std::function<void()> onComplete, std::function<void()> onFail) {
  const std::string address = endpoint + "/" + filePath;
  kind.log("Trying to download file: " + address);
  if (!IsAllowedEndpoint(endpoint) || cacheFilePath.empty()) {
    kind.logError("Failed to download file: the address is not an HTTPS or loopback one, " + Engine::Net::EndpointOf(address));
    if (onFail) onFail();
    co_return;
  }
  const std::string stampKey = std::string(kind.stampPrefix) + filePath;
  // The body is written as a plain file of the folder, never through a link to elsewhere.
  DropLinks(kind, filePath);
  if (LinkOnTheWay(kind, filePath)) {
    kind.logError("Failed to download file: the cached file is reached through a link, " + cacheFilePath);
    if (onFail) onFail();
    co_return;
  }
  Engine::Net::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = requestTimeoutSeconds;
  // A stamp without its file would earn a 304 for a file that is gone: ask for the whole file.
  if (Engine::Files::Exists(cacheFilePath)) request.ifModifiedSince = Engine::PlayerPrefs::GetString(stampKey);
  Engine::World::Current().System<Engine::Net::HttpSystem>();
  const auto operation = Engine::Net::HttpClient::Instance().GetAsync(std::move(request));
  co_await operation->done;
  const Engine::Net::HttpResponse& response = operation->response;
  if (response.completed && response.status == 304) {
    kind.log("File not modified on server: " + filePath);
    if (onComplete) onComplete();
    co_return;
  }
  if (response.IsSuccess()) {
    if (!Engine::Files::WriteAllText(cacheFilePath, response.body)) {
      kind.logError("Failed to download file: the file could not be written, " + cacheFilePath);
      if (onFail) onFail();
      co_return;
    }
    kind.log("File downloaded and saved to: " + cacheFilePath);
    if (const auto modified = response.Header("Last-Modified"); modified && !modified->empty()) {
      Engine::PlayerPrefs::SetString(stampKey, *modified);
      Engine::PlayerPrefs::Save();
    }
    if (onComplete) onComplete();
    co_return;
  }
  const std::string error = response.completed ? "HTTP/1.1 " + std::to_string(response.status) : response.error;
  kind.logError("Failed to download file: " + error + ", " + Engine::Net::EndpointOf(address));
  if (onFail) onFail();
}

}  // namespace Kestrow::OrvantaExternals::PromotionCache
