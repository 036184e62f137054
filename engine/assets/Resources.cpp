#include "engine/assets/Resources.h"

#include <unordered_map>

namespace Engine::Assets {

namespace {
struct Entry {
  std::type_index type;
  std::shared_ptr<void> resource;
};
std::unordered_map<std::string, Entry>& Table() {
  static std::unordered_map<std::string, Entry> table;
  return table;
}
}  // namespace

void Resources::Store(const std::string& path, std::type_index type, std::shared_ptr<void> resource) {
  Table().insert_or_assign(path, Entry{type, std::move(resource)});
}

std::shared_ptr<void> Resources::Find(const std::string& path, std::type_index type) {
  auto it = Table().find(path);
  if (it == Table().end() || it->second.type != type) return nullptr;
  return it->second.resource;
}

void Resources::Unregister(const std::string& path) { Table().erase(path); }

void Resources::Clear() { Table().clear(); }

}  // namespace Engine::Assets
