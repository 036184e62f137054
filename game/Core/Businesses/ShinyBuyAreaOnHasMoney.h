#pragma once
// Makes an open spend area shine, and optionally draws the guide line to it, while the player
// holds enough of its currency to pay what remains. It follows balance changes only.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Engine {
class ParticleSystem;
}
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class PathRenderer;
}

namespace Core::Businesses {

class SpendArea;

class ShinyBuyAreaOnHasMoney : public Engine::Behaviour {
 public:
  // The parent's area when unset.
  Engine::Ptr<SpendArea> area;
  Engine::Ptr<Engine::ParticleSystem> particleSystem;
  bool isShowPath = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void CurrencyDataStore_OnCurrencyValueChanged(::Infrastructure::Currencies::CurrencyType type, uint64_t value,
                                                const std::string& place);

  Engine::Ptr<::Infrastructure::Currencies::CurrencyDataStore> currencyDataStore;
  Engine::Ptr<Engine::Transform> player;
  Engine::Ptr<::Infrastructure::Services::PathRenderer> pathRenderer;
};

}  // namespace Core::Businesses
