#pragma once
// One collectable money item lying in a location. A character whose kind it admits collects it by
// touching it with its trigger; the collector credits the value.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Core::Income {

class ResourceItem : public Engine::Behaviour {
 public:
  static inline const char* const kPlace = "currency_income_loot";

  ::Infrastructure::Currencies::CurrencyType currencyType = ::Infrastructure::Currencies::CurrencyType::BlueMoney;
  uint64_t value = 0;
  ::Core::Characters::CharacterType collectableTypes = ::Core::Characters::CharacterType::Player;
  bool isCollectable = true;
  Engine::Event<ResourceItem*> OnCollected;

  ::Infrastructure::Currencies::CurrencyType CurrencyType() const { return currencyType; }
  uint64_t Value() const { return value; }

 protected:
  void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Core::Income
