#pragma once
// One look of a building part (under construction, or finished in a style). Showing it plays its
// effects; the immediate forms only switch the object.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/VisualStyleData.h"

namespace Core::Effects {
class EffectBase;
}

namespace Core::BuildSystem {

class BuildingVisualPart : public Engine::Behaviour {
 public:
  ::Core::VisualStyleData visualStyleData;
  std::vector<Engine::Ptr<::Core::Effects::EffectBase>> onShowEffects;

  ::StyleType Style() const { return visualStyleData.style; }

  void Show();
  void ShowImmediately();
  void Hide();
  void HideImmediately();
  // Authoring-time check: collects the effects of the children and drops empty entries.
  void OnValidate();
};

}  // namespace Core::BuildSystem
