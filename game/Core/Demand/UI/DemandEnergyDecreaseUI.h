#pragma once
// The label with the energy an arrival took, minus sign first, carried by the car or customer
// until it goes back to its pool.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Core::Demand {

class DemandEnergyDecreaseUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Text> energyText;
  std::string energyTextFormat = "-{0}";
  float despawnTimeout = 2.0f;

  void Init(uint64_t amount);

 protected:
  void OnDestroy() override { despawn_.Kill(false); }

 private:
  Engine::Tweening::Tween despawn_;
};

}  // namespace Core::Demand
