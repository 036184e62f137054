/*
 * Plays a set of effects together for gains of one currency type. The subscription follows the
 * enabled state, and the type filter is applied in the handler because the store's event reports
 * the type as an argument.
 */
#pragma once
// Plays particle effects each time the player gains the currency they stand beside.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::UI {

class OnCurrencyAddedVfxPlayer : public Engine::Behaviour {
 public:
  ::Infrastructure::Currencies::CurrencyType typeFilter = ::Infrastructure::Currencies::CurrencyType::BlueMoney;
  // Slots may be empty, and an empty list simply plays nothing.
  std::vector<Engine::Ptr<Engine::ParticleSystem>> vfx;
  // Refreshed at each enable; disable uses it to remove the handler from where it was added.
  Engine::Ptr<::Infrastructure::Currencies::CurrencyDataStore> currencyDataStore;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CurrencyDataStore_OnCurrencyValueAdded(::Infrastructure::Currencies::CurrencyType type, uint64_t amount,
                                              const std::string& place);
};

}  // namespace Core::UI
