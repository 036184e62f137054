#pragma once
// Object templates: a key and a builder that fills a fresh root object with components and
// children. Instantiating builds without lifecycle calls, places the object, then runs Awake and
// OnEnable over the new hierarchy (if it is active), as instantiating a template does in the engine.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace Engine {

using TemplateBuilder = std::function<void(GameObject& root)>;
// Makes the root's transform when it is not a plain one (a rect transform for user-interface roots).
using TransformFactory = std::function<std::unique_ptr<Transform>()>;

class Template {
 public:
  Template() = default;
  Template(std::string key, TemplateBuilder builder);
  Template(std::string key, TemplateBuilder builder, TransformFactory rootTransform);

  // The process-wide registry by key.
  static void Register(const std::string& key, TemplateBuilder builder);
  static bool IsRegistered(const std::string& key);
  // The registered template, or an empty one.
  static Template Find(const std::string& key);

  const std::string& key() const { return key_; }
  bool valid() const { return builder_ && *builder_; }
  explicit operator bool() const { return valid(); }
  const TemplateBuilder& builder() const { return *builder_; }
  const TransformFactory& rootTransform() const { return rootTransform_; }
  bool operator==(const Template& o) const { return key_ == o.key_ && builder_ == o.builder_; }

 private:
  std::string key_;
  std::shared_ptr<TemplateBuilder> builder_;
  TransformFactory rootTransform_;
};

// Under a parent: the built local pose is kept, or the world pose when instantiateInWorldSpace.
Ptr<GameObject> Instantiate(const Template& original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
// At a world position and rotation, optionally under a parent.
Ptr<GameObject> Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

template <class T>
Ptr<T> Instantiate(const Template& original, Transform* parent = nullptr) {
  auto go = Instantiate(original, parent);
  return go ? go->GetComponent<T>() : Ptr<T>();
}
template <class T>
Ptr<T> Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                   Transform* parent = nullptr) {
  auto go = Instantiate(original, position, rotation, parent);
  return go ? go->GetComponent<T>() : Ptr<T>();
}

}  // namespace Engine
