#include "sdk_extensions/CrossPromoAds/PromotionCache.h"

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

bool IsFileExists(const Kind& kind, const std::string& filePath) {
  const std::string path = CachePath(kind, filePath);
  return !path.empty() && Engine::Files::Exists(path);
}

std::shared_ptr<Engine::Rendering::Sprite> LoadSprite(const Kind& kind, const std::string& filePath) {
  const std::string path = CachePath(kind, filePath);
  kind.log("Trying to load file: " + path);
  const auto bytes = path.empty() ? std::nullopt : Engine::Files::ReadAllText(path);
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
  const bool exists = Engine::Files::Exists(cachePath);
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
