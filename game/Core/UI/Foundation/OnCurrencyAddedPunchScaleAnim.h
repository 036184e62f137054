/*
 * Ties a scale punch to gains of one currency type. The enable and disable hooks add and remove
 * the handler on the store, and the handler applies the type filter before it animates the target
 * with the authored preset and loop count.
 */
#pragma once
// Punches an object's scale each time the player gains the currency it stands beside.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactions/DoShakePreset.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::UI {

class OnCurrencyAddedPunchScaleAnim : public Engine::Behaviour {
 public:
  ::Infrastructure::Currencies::CurrencyType typeFilter = ::Infrastructure::Currencies::CurrencyType::BlueMoney;
  // Also the key by which running punches are found and killed; when unset, gains are ignored.
  Engine::Ptr<Engine::Transform> shakeObject;
  ::Core::Interactions::DoShakePreset doShakePreset;
  int loopCount = 1;
  // Set on enable and kept so that disable unsubscribes from the same store.
  Engine::Ptr<::Infrastructure::Currencies::CurrencyDataStore> currencyDataStore;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CurrencyDataStore_OnCurrencyValueAdded(::Infrastructure::Currencies::CurrencyType type, uint64_t amount,
                                              const std::string& place);
};

}  // namespace Core::UI
