#include "game/Infrastructure/Services/ServiceLocator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Infrastructure::Services {

namespace {
ServiceLocator* g_instance = nullptr;
std::shared_ptr<Engine::Lifetime> g_instanceLife;
ServiceLocator::AssetLoader& Loader() {
  static ServiceLocator::AssetLoader loader;
  return loader;
}
}  // namespace

void ServiceLocator::SetAssetLoader(AssetLoader loader) { Loader() = std::move(loader); }

ServiceLocator* ServiceLocator::Instance() {
  return (g_instance && g_instanceLife && g_instanceLife->alive) ? g_instance : nullptr;
}

ServiceLocator::~ServiceLocator() {
  if (g_instance == this) {
    g_instance = nullptr;
    g_instanceLife.reset();
  }
}

void ServiceLocator::ClearCopy(std::vector<std::shared_ptr<InitQueuePart>>& queue) {
  std::vector<std::shared_ptr<InitQueuePart>> cleaned;
  for (auto& part : queue) {
    if (!part || !part->IsValuesSet()) continue;
    if (std::find(cleaned.begin(), cleaned.end(), part) != cleaned.end()) continue;
    cleaned.push_back(part);
  }
  queue = std::move(cleaned);
}

void ServiceLocator::Init() {
  ClearCopy(bootInitializationQueueServices);
  ClearCopy(initializationQueueServices);
  g_instance = this;
  g_instanceLife = lifetime();
  singletonObjectsDict = std::make_unique<std::unordered_map<std::type_index, Entry>>();
}

void ServiceLocator::RegisterBootInitializationQueue(std::function<void()> callback) {
  RunQueue(&bootInitializationQueueServices, 0, std::move(callback));
}

void ServiceLocator::RegisterInitializationQueue(std::function<void()> callback) {
  RunQueue(&initializationQueueServices, 0, std::move(callback));
}

void ServiceLocator::RunQueue(const std::vector<std::shared_ptr<InitQueuePart>>* queue, size_t index,
                              std::function<void()> callback) {
  // The list is read afresh at every step; each entry starts only when the one before it is done.
  if (index < queue->size()) {
    auto part = (*queue)[index];
    auto life = lifetime();
    part->Init(*this, [this, life, queue, index, callback]() {
      if (!life->alive) return;
      RunQueue(queue, index + 1, callback);
    });
    return;
  }
  if (callback) callback();
}

void ServiceLocator::InitQueuePart::Init(ServiceLocator& locator, std::function<void()> callback) const {
  if (!IsAddressableService()) {
    locator.Register(service.get());
    callback();
    return;
  }
  if (!Loader()) {
    Engine::Log::Error("Something went wrong.. No asset loader for the service '" + serviceReference + "'");
    return;
  }
  auto life = locator.lifetime();
  ServiceLocator* owner = &locator;
  Loader()(serviceReference, [owner, life, callback](Engine::Object* loaded) {
    if (!life->alive) return;
    if (!loaded) {
      // The queue goes on only after a successful load.
      Engine::Log::Error("Something went wrong.. A service asset failed to load; start-up cannot go on.");
      return;
    }
    if (auto* s = dynamic_cast<IService*>(loaded)) owner->Register(s);
    callback();
  });
}

void ServiceLocator::Register(IService* obj) {
  if (!obj) return;
  RegisterAs(typeid(*obj), obj);
}

void ServiceLocator::RegisterAs(std::type_index key, IService* obj) {
  if (!obj) return;
  if (!singletonObjectsDict) {
    throw Engine::NullReferenceException("The service locator is not initialised; call Init first.");
  }
  Entry entry{obj, nullptr};
  if (auto* o = dynamic_cast<Engine::Object*>(obj)) entry.life = o->lifetime();
  (*singletonObjectsDict)[key] = entry;
  obj->OnServiceCreated();
}

IService* ServiceLocator::Find(std::type_index key) const {
  if (!Instance() || !singletonObjectsDict) return nullptr;
  auto it = singletonObjectsDict->find(key);
  if (it == singletonObjectsDict->end()) return nullptr;
  const Entry& e = it->second;
  if (e.life && !e.life->alive) return nullptr;
  return e.service;
}

void ServiceLocator::ThrowMissing(const std::type_info& type) {
  throw Engine::NullReferenceException("Not find " + Engine::DottedTypeName(type) + " singleton!");
}

}  // namespace Infrastructure::Services
