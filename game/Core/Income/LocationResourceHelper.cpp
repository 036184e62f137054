#include "game/Core/Income/LocationResourceHelper.h"

#include <algorithm>

#include "engine/nav/NavMesh.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Income/ResourceItem.h"

namespace Core::Income {

namespace {

float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
  const Engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

bool IsReachable(const Engine::Vector3& from, const ResourceItem& item) {
  Engine::NavMeshPath path;
  return Engine::NavMesh::CalculatePath(from, item.transform()->position(), Engine::NavMesh::AllAreas, path) &&
         path.status == Engine::NavMeshPathStatus::PathComplete;
}

}  // namespace

LocationResourceHelper::~LocationResourceHelper() {
  if (Instance == this) Instance = nullptr;
}

void LocationResourceHelper::OnServiceCreated() {
  resources.clear();
  Instance = this;
}

void LocationResourceHelper::AddResource(ResourceItem* resourceItem) {
  if (!Instance || !resourceItem) return;
  auto& list = Instance->resources;
  // A set: an item enters once.
  if (std::find(list.begin(), list.end(), Engine::Ptr<ResourceItem>(resourceItem)) == list.end())
    list.emplace_back(resourceItem);
}

void LocationResourceHelper::RemoveResource(ResourceItem* resourceItem) {
  if (!Instance || !resourceItem) return;
  auto& list = Instance->resources;
  list.erase(std::remove(list.begin(), list.end(), Engine::Ptr<ResourceItem>(resourceItem)), list.end());
}

std::vector<Engine::Ptr<ResourceItem>>* LocationResourceHelper::Purged() {
  if (!Instance) return nullptr;
  auto& list = Instance->resources;
  list.erase(std::remove_if(list.begin(), list.end(), [](const Engine::Ptr<ResourceItem>& r) { return !r; }),
             list.end());
  return &list;
}

bool LocationResourceHelper::HasResource() {
  auto* list = Purged();
  return list && !list->empty();
}

bool LocationResourceHelper::HasAvailableResource(const Engine::Vector3& position) {
  auto* list = Purged();
  if (!list) return false;
  return std::any_of(list->begin(), list->end(),
                     [&](const Engine::Ptr<ResourceItem>& r) { return IsReachable(position, *r); });
}

Engine::Transform* LocationResourceHelper::GetClossestResource(const Engine::Vector3& position) {
  auto* list = Purged();
  if (!list) return nullptr;
  ResourceItem* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& r : *list) {
    const float d = SqrDistance(r->transform()->position(), position);
    if (!best || d < bestDistance) {
      best = r.get();
      bestDistance = d;
    }
  }
  return best ? best->transform() : nullptr;
}

Engine::Transform* LocationResourceHelper::GetClossestAvailableResource(const Engine::Vector3& position) {
  auto* list = Purged();
  if (!list) return nullptr;
  // Nearest first, so the first path that reaches its item ends the search.
  std::stable_sort(list->begin(), list->end(), [&](const Engine::Ptr<ResourceItem>& a, const Engine::Ptr<ResourceItem>& b) {
    return SqrDistance(a->transform()->position(), position) < SqrDistance(b->transform()->position(), position);
  });
  for (const auto& r : *list)
    if (IsReachable(position, *r)) return r->transform();
  return nullptr;
}

void LocationResourceHelper::PickupResource(::Core::Characters::ICanResourceCollect* collectResourceObject,
                                            ResourceItem* resource, ::Infrastructure::Currencies::CurrencyType type,
                                            uint64_t value, const std::string& place) {
  if (collectResourceObject) collectResourceObject->HandleCollect(resource, type, value, place);
}

}  // namespace Core::Income
