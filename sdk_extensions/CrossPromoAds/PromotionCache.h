#pragma once
// The promotion download cache shared by the house adverts and the cross-promo placements: files
// below one folder of the temporary cache, each the body of its last successful download from the
// module's endpoint, revalidated with If-Modified-Since against the Last-Modified stamp kept in
// the preference store. Each module names its folder, stamp prefix and log (CrossPromoAdsIO,
// CrossPromoPlacementsIO).
#include <functional>
#include <memory>
#include <string>

#include "engine/data/Files.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"

namespace Kestrow::OrvantaExternals::PromotionCache {

struct Kind {
  const char* folderName;
  const char* stampPrefix;
  void (*log)(const std::string&);
  void (*logError)(const std::string&);
};

// Whole-request time-out of every download; a request that runs longer fails.
inline double requestTimeoutSeconds = 30.0;

// Pages and media run in the web view or come on screen: they are fetched only from an HTTPS
// endpoint, or from this machine's loopback interface.
bool IsAllowedEndpoint(const std::string& endpoint);

// Cache folder / folder name / P; empty for a path that is absolute or climbs out through "..".
std::string CachePath(const Kind& kind, const std::string& filePath);
std::string FileFullPath(const Kind& kind, const std::string& directory, const std::string& filePath);
bool IsFileExists(const Kind& kind, const std::string& filePath);

Engine::Routine LoadFile(Kind kind, std::string endpoint, std::string filePath, bool useCache,
                         std::function<void()> onComplete, std::function<void()> onFail);
// The cached picture as a sprite over the whole texture, pivot at the centre; none when the file
// is missing or does not decode.
std::shared_ptr<Engine::Rendering::Sprite> LoadSprite(const Kind& kind, const std::string& filePath);

Engine::Routine DownloadFile(Kind kind, std::string endpoint, std::string filePath, std::string cacheFilePath,
                             std::function<void()> onComplete, std::function<void()> onFail);

// One module's cache, with its own endpoint.
template <class Traits>
class IO {
 public:
  static inline std::string endpoint;

  static std::string GetTemporaryCacheAssetPath(const std::string& filePath) { return CachePath(kind(), filePath); }
  static std::string GetFileFullPath(const std::string& systemDirectory, const std::string& filePath) {
    return FileFullPath(kind(), systemDirectory, filePath);
  }
  static std::string GetDownloadAssetPath(const std::string& filePath) { return endpoint + "/" + filePath; }
  static std::string GetFileName(const std::string& path, bool withoutExtension) {
    return Engine::Files::GetFileName(path, withoutExtension);
  }
  static bool IsFileExists(const std::string& filePath) { return PromotionCache::IsFileExists(kind(), filePath); }
  static void SetEndpoint(const std::string& value) { endpoint = value; }
  static std::shared_ptr<Engine::Rendering::Sprite> LoadSprite(const std::string& filePath) {
    return PromotionCache::LoadSprite(kind(), filePath);
  }
  static Engine::Routine LoadFile(const std::string& filePath, bool useCache, std::function<void()> onComplete,
                                  std::function<void()> onFail) {
    return PromotionCache::LoadFile(kind(), endpoint, filePath, useCache, std::move(onComplete), std::move(onFail));
  }
  static Engine::Routine DownloadFile(const std::string& filePath, const std::string& cacheFilePath,
                                      std::function<void()> onComplete, std::function<void()> onFail) {
    return PromotionCache::DownloadFile(kind(), endpoint, filePath, cacheFilePath, std::move(onComplete),
                                        std::move(onFail));
  }

 private:
  static Kind kind() { return {Traits::kFolderName, Traits::kStampPrefix, &Traits::Log, &Traits::LogError}; }
};

}  // namespace Kestrow::OrvantaExternals::PromotionCache
