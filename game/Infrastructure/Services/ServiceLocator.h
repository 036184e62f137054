#pragma once
// The registry of shared services, one per key type, filled from a boot queue and a main queue whose
// entries register strictly one after another.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "game/Features/SimpleAnimation/Helpers/Toggle.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class ServiceLocator : public Engine::DataAsset {
 public:
  // One queue entry: a directly referenced service, or one loaded by asset key.
  struct InitQueuePart {
    Features::SimpleAnimation::Helpers::Toggle isAddressableService;
    // The asset key; present but possibly empty when `hasServiceReference`.
    std::string serviceReference;
    bool hasServiceReference = false;
    Engine::Ptr<IService> service;

    bool IsAddressableService() const { return isAddressableService.IsEnable(); }
    bool IsValuesSet() const { return IsAddressableService() ? hasServiceReference : static_cast<bool>(service); }
    void Init(ServiceLocator& locator, std::function<void()> callback) const;
  };

  // Loads a service asset by key and calls back (on a later frame) with the loaded object, or
  // with nothing when it failed. The assets layer installs it; tests install their own.
  using AssetLoader = std::function<void(const std::string& key, std::function<void(Engine::Object*)> onLoaded)>;
  static void SetAssetLoader(AssetLoader loader);

  static ServiceLocator* Instance();

  // Entries are shared so that "the same entry listed twice" is detectable.
  std::vector<std::shared_ptr<InitQueuePart>> bootInitializationQueueServices;
  std::vector<std::shared_ptr<InitQueuePart>> initializationQueueServices;

  ~ServiceLocator() override;

  void Init();
  void RegisterBootInitializationQueue(std::function<void()> callback = {});
  void RegisterInitializationQueue(std::function<void()> callback = {});

  // Under the object's exact run-time class.
  void Register(IService* obj);
  // Under T, whatever the object's class.
  template <class T>
  void Register(IService* obj) {
    RegisterAs(typeid(T), obj);
  }

  [[noreturn]] static void ThrowMissing(const std::type_info& type);

  template <class T>
  bool HasSingle() const {
    return Find(typeid(T)) != nullptr;
  }

  // Throws Engine::NullReferenceException "Not find {0} singleton!" when T is not registered.
  template <class T>
  T* GetSingle() const {
    IService* s = Find(typeid(T));
    if (!s) ThrowMissing(typeid(T));
    if (auto* t = dynamic_cast<T*>(s)) return t;
    ThrowMissing(typeid(T));
  }

 private:
  void RegisterAs(std::type_index key, IService* obj);
  IService* Find(std::type_index key) const;
  static void ClearCopy(std::vector<std::shared_ptr<InitQueuePart>>& queue);
  void RunQueue(const std::vector<std::shared_ptr<InitQueuePart>>* queue, size_t index, std::function<void()> callback);

  // The registry. Entries of engine objects are weak, so a service whose object is gone (a scene
  // component of an unloaded location) reads as missing rather than as a dangling object.
  struct Entry {
    IService* service = nullptr;
    std::shared_ptr<Engine::Lifetime> life;  // empty for plain objects, which live for the run
  };
  std::unique_ptr<std::unordered_map<std::type_index, Entry>> singletonObjectsDict;
};

}  // namespace Infrastructure::Services
