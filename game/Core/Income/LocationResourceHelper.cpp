#include "game/Core/Income/LocationResourceHelper.h"

#include <algorithm>

#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Income/ResourceItem.h"

namespace Core::Income {

LocationResourceHelper::~LocationResourceHelper() {
  if (Instance == this) Instance = nullptr;
}

void LocationResourceHelper::AddResource(ResourceItem* item) {
  if (item) resources.emplace_back(item);
}

bool LocationResourceHelper::HasResource() {
  if (!Instance) return false;
  auto& list = Instance->resources;
  list.erase(std::remove_if(list.begin(), list.end(), [](const Engine::Ptr<ResourceItem>& r) { return !r; }), list.end());
  return !list.empty();
}

void LocationResourceHelper::PickupResource(::Core::Characters::ICanResourceCollect* collector, ResourceItem* item,
                                            ::Infrastructure::Currencies::CurrencyType type, uint64_t value,
                                            const std::string& place) {
  if (collector) collector->HandleCollect(item, type, value, place);
}

}  // namespace Core::Income
