#pragma once
// A row's upgrade feedback: the icon shakes, the shine sweeps and the upgrade effects play.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Interactions/DoShakePreset.h"

namespace Core::UI::BusinessIncome {

class BusinessIncomeUpgradeAnimator : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> businessIcon;
  ::Core::Interactions::DoShakePreset shakePreset;
  Engine::Ptr<Engine::UI::UIShiny> shinyEffect;
  float startShinyValue = 0.0f;
  float endShinyValue = 1.0f;
  float shinyDuration = 0.6f;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> upgradeVfx;

  void Play();

 protected:
  void OnDestroy() override { sequence_.Kill(false); }

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Core::UI::BusinessIncome
