/*
 * Keeps one process-wide table from path to a type-erased resource, which the templates in the
 * header fill and read with the type they were given.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Engine::Assets {

namespace {
struct Entry {
  std::type_index type;
  std::shared_ptr<void> resource;
};
// A local static is built on first use, so registration may run during static initialisation.
std::unordered_map<std::string, Entry>& Table() {
  static std::unordered_map<std::string, Entry> table;
  return table;
}
}  // namespace

void Resources::Store(const std::string& path, std::type_index type, std::shared_ptr<void> resource) {
  // The path alone is the key: storing again replaces the entry even if its type differs.
  Table().insert_or_assign(path, Entry{type, std::move(resource)});
}

std::shared_ptr<void> Resources::Find(const std::string& path, std::type_index type) {
  auto it = Table().find(path);
  // The exact type match makes the header's cast back from void valid; asking for a base class
  // finds nothing.
  if (it == Table().end() || it->second.type != type) return nullptr;
  return it->second.resource;
}

std::vector<std::shared_ptr<void>> Resources::FindAllOfType(std::type_index type) {
  std::vector<const std::pair<const std::string, Entry>*> matches;
  for (const auto& item : Table())
    if (item.second.type == type) matches.push_back(&item);
  // Hash map order is unspecified, hence the sort.
  std::sort(matches.begin(), matches.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::vector<std::shared_ptr<void>> all;
  all.reserve(matches.size());
  for (const auto* item : matches) all.push_back(item->second.resource);
  return all;
}

void Resources::Unregister(const std::string& path) { Table().erase(path); }

void Resources::Clear() { Table().clear(); }

}  // namespace Engine::Assets
