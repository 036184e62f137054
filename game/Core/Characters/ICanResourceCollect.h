#pragma once
// A collector of money lying in a location (the hero, managers, the push cart). `value` in the
// event is what was actually credited, after the collector's multiplier.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Core::Income {
class ResourceItem;
}

namespace Core::Characters {

class ICanResourceCollect {
 public:
  using OnResourcePickupedDelegate = Engine::Event<ICanResourceCollect*, ::Core::Income::ResourceItem*,
                                                   ::Infrastructure::Currencies::CurrencyType, uint64_t, std::string>;

  virtual ~ICanResourceCollect() = default;
  // The event OnResourceCollected of the collector.
  virtual OnResourcePickupedDelegate& OnResourceCollectedEvent() = 0;
  virtual void HandleCollect(::Core::Income::ResourceItem* resource, ::Infrastructure::Currencies::CurrencyType type,
                             uint64_t value, const std::string& place) = 0;
};

}  // namespace Core::Characters
