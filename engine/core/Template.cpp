#include "engine/core/Template.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace Engine {

namespace {
std::unordered_map<std::string, Template>& Registry() {
  static std::unordered_map<std::string, Template> registry;
  return registry;
}

Ptr<GameObject> Build(const Template& original, Transform* parent, const Vector3* position, const Quaternion* rotation,
                      bool worldSpace) {
  if (!original.valid()) {
    Log::Error("The object you want to instantiate is null.");
    return {};
  }
  World& world = World::Current();
  world.BeginBuild();
  Ptr<GameObject> root = world.CreateGameObject(original.key(), original.rootTransform() ? original.rootTransform()() : nullptr);
  try {
    original.builder()(*root);
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Template '") + original.key() + "' failed to build: " + ex.what());
  }
  if (root) {
    if (parent) root->transform()->SetParent(parent, worldSpace);
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
  }
  world.EndBuild(root.get());
  return root;
}
}  // namespace

Template::Template(std::string key, TemplateBuilder builder)
    : key_(std::move(key)), builder_(std::make_shared<TemplateBuilder>(std::move(builder))) {}

Template::Template(std::string key, TemplateBuilder builder, TransformFactory rootTransform)
    : key_(std::move(key)),
      builder_(std::make_shared<TemplateBuilder>(std::move(builder))),
      rootTransform_(std::move(rootTransform)) {}

void Template::Register(const std::string& key, TemplateBuilder builder) { Registry()[key] = Template(key, std::move(builder)); }

bool Template::IsRegistered(const std::string& key) { return Registry().count(key) > 0; }

Template Template::Find(const std::string& key) {
  auto it = Registry().find(key);
  return it == Registry().end() ? Template() : it->second;
}

Ptr<GameObject> Instantiate(const Template& original, Transform* parent, bool instantiateInWorldSpace) {
  return Build(original, parent, nullptr, nullptr, instantiateInWorldSpace);
}

Ptr<GameObject> Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
  return Build(original, parent, &position, &rotation, false);
}

}  // namespace Engine
