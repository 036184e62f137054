#pragma once
// An authored reference to an addressable asset; it can be empty.
#include <string>

namespace Engine::Assets {

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string key) : key_(std::move(key)) {}
  const std::string& RuntimeKey() const { return key_; }
  bool RuntimeKeyIsValid() const { return !key_.empty(); }
  bool operator==(const AssetReference&) const = default;

 private:
  std::string key_;
};

// A reference that says which kind of asset it names.
template <class T>
class AssetReferenceT : public AssetReference {
 public:
  using AssetReference::AssetReference;
  using AssetType = T;
};

}  // namespace Engine::Assets
