#pragma once
// What the coffee house's and the gas station's first tutorials share: a signboard whose going up
// opens the intro, a spend area the intro marks until it is paid, two bubble texts shown after a
// delay, the businesses service the ending listens to, and the marker. A tutorial of this kind
// writes only its save and the events it waits for.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/TaskSystem/Obsolete/HandMadeTutorial.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Businesses {
class SpendArea;
class BusinessesService;
class BusinessData;
}  // namespace Core::Businesses

namespace Core::TaskSystem::Obsolete {

class SpendAreaTutorial : public HandMadeTutorial {
 public:
  Engine::Ptr<::Core::Businesses::SpendArea> spendingArea;
  Engine::Ptr<::Core::UpgradableStuff> signboard;
  std::string text1;
  std::string text2;
  float text1Delay = 1.0f;
  ::Core::Businesses::BusinessesService* businessesService = nullptr;

 protected:
  // The marker moves to the spend area (a missing area shows none) and the first text follows
  // after its delay.
  void MarkSpendArea();

  Engine::Ptr<Engine::ParticleSystem> marker;
};

}  // namespace Core::TaskSystem::Obsolete
