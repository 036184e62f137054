#pragma once
// What the game ships, by address: data assets (built on first load, then live for the run),
// object templates, text assets and other objects such as sprites; labels that name groups of
// assets; download sizes of content that is fetched on first use; the content catalogs the game
// ships and the hosts a catalog may be downloaded from. Content builders fill it at start-up; the
// registry is process-wide, like the scene and template registries.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"

namespace Engine::Assets {

// A text asset: a table or document shipped as text.
class TextAsset : public DataAsset {
 public:
  std::string text;
};

using ObjectBuilder = std::function<std::unique_ptr<Object>()>;

struct AssetInfo {
  // Bytes to download before first use; 0 for content inside the application.
  int64_t downloadSize = 0;
  std::vector<std::string> labels;
};

class AssetRegistry {
 public:
  enum class Kind { Object, Template, Scene };
  struct Entry {
    std::string address;
    Kind kind = Kind::Object;
    ObjectBuilder build;
    Template tmpl;
    AssetInfo info;
  };

  template <class T>
  static void RegisterDataAsset(const std::string& address, std::function<void(T&)> fill = {}, AssetInfo info = {}) {
    static_assert(std::is_base_of_v<Object, T>);
    RegisterObject(
        address,
        [fill] {
          auto asset = std::make_unique<T>();
          if (fill) fill(*asset);
          return std::unique_ptr<Object>(std::move(asset));
        },
        std::move(info));
  }
  static void RegisterObject(const std::string& address, ObjectBuilder builder, AssetInfo info = {});
  static void RegisterText(const std::string& address, std::string text, AssetInfo info = {});
  static void RegisterTemplate(const std::string& address, TemplateBuilder builder, AssetInfo info = {});
  // Scenes are built by the scene registry; this gives a scene name its download size and labels.
  static void RegisterScene(const std::string& sceneName, AssetInfo info);
  static void Unregister(const std::string& address);
  static void Clear();

  // The entry of an address; templates and scenes known only to their own registries are found
  // too. False when nothing answers to the address.
  static bool Find(const std::string& address, Entry& out);
  // Whether anything answers to the address, and its download size (cheaper than Find).
  static bool Locate(const std::string& address, int64_t& downloadSize);
  // Addresses with the label, in registration order.
  static std::vector<std::string> AddressesWithLabel(const std::string& label);

  // Catalogs inside the application, by the name remote data may give.
  static void RegisterShippedCatalog(const std::string& name, ContentCatalogData catalog);
  // A catalog served at an address (the content server, simulated).
  static void RegisterRemoteCatalog(const std::string& url, ContentCatalogData catalog);
  // Hosts a catalog may be downloaded from (exact, case-insensitive names).
  static void AllowCatalogHost(const std::string& host);
  static bool IsShippedCatalog(const std::string& name);
  static bool IsAllowedCatalogHost(const std::string& host);
  static bool FindCatalog(const std::string& pathOrUrl, ContentCatalogData& out);

  // Content already downloaded stays on the device across restarts of the game.
  static bool IsOnDevice(const std::string& address);
  static void MarkOnDevice(const std::string& address);
  static void ClearDeviceCache();
};

}  // namespace Engine::Assets
