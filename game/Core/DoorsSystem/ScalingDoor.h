#pragma once
// Door parts that scale to a preset when opened and to another when closed.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/DoorsSystem/AbstractDoor.h"
#include "game/Core/Interactions/DoScalePreset.h"

namespace Core::DoorsSystem {

class ScalingDoor : public AbstractDoor {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> targetTransform;
  DoScalePreset<Engine::Tweening::Ease> openAnimPreset{Engine::Vector3(1.0f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> closeAnimPreset{Engine::Vector3(1.0f), false, 0.25f};
  std::vector<Engine::Vector3> startScales;

  void Open(Character* character) override;
  void Close() override;

 protected:
  void Start() override;

 private:
  void ScaleTo(const DoScalePreset<Engine::Tweening::Ease>& preset);
};

}  // namespace Core::DoorsSystem
