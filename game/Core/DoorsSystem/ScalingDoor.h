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
  Core::Interactions::DoScalePreset openAnimPreset;
  Core::Interactions::DoScalePreset closeAnimPreset;
  std::vector<Engine::Vector3> startScales;

  void Open(Character* character) override;
  void Close() override;

 protected:
  void Start() override;

 private:
  void ScaleTo(const Core::Interactions::DoScalePreset& preset);
};

}  // namespace Core::DoorsSystem
