#pragma once
// Built-in resources: objects shipped inside the application and loaded synchronously by path.
// Content registers them at start; a path nobody registered, or one holding another type, loads
// as none.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::Assets {

class Resources {
 public:
  template <class T>
  static void Register(const std::string& path, std::shared_ptr<T> resource) {
    Store(path, std::type_index(typeid(std::remove_const_t<T>)), std::const_pointer_cast<void>(std::static_pointer_cast<const void>(resource)));
  }
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Find(path, std::type_index(typeid(std::remove_const_t<T>))));
  }
  // Every resource of the type, in path order: what an authoring tool's asset search sees.
  template <class T>
  static std::vector<std::shared_ptr<T>> FindAll() {
    std::vector<std::shared_ptr<T>> all;
    for (auto& resource : FindAllOfType(std::type_index(typeid(std::remove_const_t<T>))))
      all.push_back(std::static_pointer_cast<T>(std::move(resource)));
    return all;
  }
  static void Unregister(const std::string& path);
  static void Clear();

 private:
  static void Store(const std::string& path, std::type_index type, std::shared_ptr<void> resource);
  static std::shared_ptr<void> Find(const std::string& path, std::type_index type);
  static std::vector<std::shared_ptr<void>> FindAllOfType(std::type_index type);
};

}  // namespace Engine::Assets
