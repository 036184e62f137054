/*
 * Keeps one process-wide table of addressable assets, together with content catalogs, allowed
 * catalog hosts and on-device marks. The asset Register functions build an Entry and pass it to
 * Put, which keeps one entry per address. Find and Locate consult that table first, then fall back
 * to templates and scenes registered elsewhere under the same name.
 */
#include "engine/assets/AssetRegistry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Scene.h"

namespace Engine::Assets {

namespace {

struct Store {
  std::vector<AssetRegistry::Entry> entries;  // registration order
  // Must match entries exactly: Put extends it and Unregister rebuilds it.
  std::unordered_map<std::string, size_t> index;  // address -> position in entries
  std::map<std::string, ContentCatalogData> shippedCatalogs;
  std::map<std::string, ContentCatalogData> remoteCatalogs;
  // Held in lower case; both the insert and the query go through Lower, so host case does not
  // matter.
  std::set<std::string> allowedHosts;
  std::set<std::string> onDevice;
};

// Built on the first call, so registrations made during static initialisation already find it
// constructed.
Store& TheStore() {
  static Store store;
  return store;
}

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Registering an address again replaces its entry in place, so it keeps its original position in
// the order.
void Put(AssetRegistry::Entry entry) {
  Store& s = TheStore();
  if (auto it = s.index.find(entry.address); it != s.index.end()) {
    s.entries[it->second] = std::move(entry);
    return;
  }
  // Runs before the push and the move: with two entries stored, the new one gets position 2, and
  // its address is still intact.
  s.index[entry.address] = s.entries.size();
  s.entries.push_back(std::move(entry));
}

// The pointer goes stale once entries grows or is erased from, so use it before the table changes.
const AssetRegistry::Entry* Lookup(const std::string& address) {
  Store& s = TheStore();
  auto it = s.index.find(address);
  return it == s.index.end() ? nullptr : &s.entries[it->second];
}

}  // namespace

void AssetRegistry::RegisterObject(const std::string& address, ObjectBuilder builder, AssetInfo info) {
  Entry e;
  e.address = address;
  e.kind = Kind::Object;
  e.build = std::move(builder);
  e.info = std::move(info);
  Put(std::move(e));
}

void AssetRegistry::RegisterText(const std::string& address, std::string text, AssetInfo info) {
  RegisterObject(
      address,
      [text] {
        // Each build makes a new TextAsset from the captured text.
        auto asset = std::make_unique<TextAsset>();
        asset->text = text;
        return std::unique_ptr<Object>(std::move(asset));
      },
      std::move(info));
}

void AssetRegistry::RegisterTemplate(const std::string& address, TemplateBuilder builder, AssetInfo info) {
  Entry e;
  e.address = address;
  e.kind = Kind::Template;
  e.tmpl = Template(address, std::move(builder));
  e.info = std::move(info);
  Put(std::move(e));
}

void AssetRegistry::RegisterScene(const std::string& sceneName, AssetInfo info) {
  Entry e;
  e.address = sceneName;
  e.kind = Kind::Scene;
  e.info = std::move(info);
  Put(std::move(e));
}

void AssetRegistry::Unregister(const std::string& address) {
  Store& s = TheStore();
  std::erase_if(s.entries, [&](const Entry& e) { return e.address == address; });
  // Erasing shifts later entries: removing B from A, B, C moves C from position 2 to 1, so all
  // positions are recomputed.
  s.index.clear();
  for (size_t i = 0; i < s.entries.size(); ++i) s.index[s.entries[i].address] = i;
}

// Drops catalogs, allowed hosts and on-device marks too, not just entries.
void AssetRegistry::Clear() { TheStore() = Store{}; }

bool AssetRegistry::Find(const std::string& address, Entry& out) {
  if (const Entry* e = Lookup(address)) {
    out = *e;
    // A scene entry counts only while SceneManager knows the scene; out is filled even when this
    // returns false.
    return e->kind != Kind::Scene || SceneManager::IsRegistered(address);
  }
  if (address.empty()) return false;
  if (Template t = Template::Find(address)) {
    out = Entry{address, Kind::Template, {}, t, {}};
    return true;
  }
  if (SceneManager::IsRegistered(address)) {
    out = Entry{address, Kind::Scene, {}, {}, {}};
    return true;
  }
  return false;
}

// Results follow registration order; templates and scenes reachable only through Find's fallback
// carry no labels here and are not listed.
std::vector<std::string> AssetRegistry::AddressesWithLabel(const std::string& label) {
  std::vector<std::string> result;
  for (const Entry& e : TheStore().entries)
    if (std::find(e.info.labels.begin(), e.info.labels.end(), label) != e.info.labels.end())
      result.push_back(e.address);
  return result;
}

void AssetRegistry::RegisterShippedCatalog(const std::string& name, ContentCatalogData catalog) {
  TheStore().shippedCatalogs[name] = std::move(catalog);
}

void AssetRegistry::RegisterRemoteCatalog(const std::string& url, ContentCatalogData catalog) {
  TheStore().remoteCatalogs[url] = std::move(catalog);
}

void AssetRegistry::AllowCatalogHost(const std::string& host) { TheStore().allowedHosts.insert(Lower(host)); }

bool AssetRegistry::IsShippedCatalog(const std::string& name) { return TheStore().shippedCatalogs.count(name) > 0; }

bool AssetRegistry::IsAllowedCatalogHost(const std::string& host) {
  return TheStore().allowedHosts.count(Lower(host)) > 0;
}

// A shipped catalog wins over a remote one with the same key; out is untouched on a miss.
bool AssetRegistry::FindCatalog(const std::string& pathOrUrl, ContentCatalogData& out) {
  auto& s = TheStore();
  if (auto it = s.shippedCatalogs.find(pathOrUrl); it != s.shippedCatalogs.end()) {
    out = it->second;
    return true;
  }
  if (auto it = s.remoteCatalogs.find(pathOrUrl); it != s.remoteCatalogs.end()) {
    out = it->second;
    return true;
  }
  return false;
}

bool AssetRegistry::Locate(const std::string& address, int64_t& downloadSize) {
  if (const Entry* e = Lookup(address)) {
    if (e->kind == Kind::Scene && !SceneManager::IsRegistered(address)) return false;
    // A negative size is reported as 0.
    downloadSize = std::max<int64_t>(0, e->info.downloadSize);
    return true;
  }
  downloadSize = 0;
  return !address.empty() && (Template::IsRegistered(address) || SceneManager::IsRegistered(address));
}

// Marks are independent of entries, so Unregister leaves them in place.
bool AssetRegistry::IsOnDevice(const std::string& address) { return TheStore().onDevice.count(address) > 0; }
void AssetRegistry::MarkOnDevice(const std::string& address) { TheStore().onDevice.insert(address); }
void AssetRegistry::ClearDeviceCache() { TheStore().onDevice.clear(); }

}  // namespace Engine::Assets
