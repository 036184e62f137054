#pragma once
// A world label under a money collector (a manager, the push cart) that shows what a burst of its
// pickups brought in, a second after the last one. It stays in place for the next burst.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Core::Income {
class ResourceItem;
}

namespace Core::UI {

class WorldMoneyCounterUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> content;
  Engine::Ptr<Engine::UI::Text> counter;
  std::vector<::Infrastructure::Currencies::CurrencyType> includedCurrencyTypes;
  float showDelay = 1.0f;
  float hideDelay = 1.5f;
  Engine::Vector3 startScale{0.0f, 0.5f, 0.5f};
  DoScalePreset<Engine::Tweening::Ease> showScalePreset{Engine::Vector3(1.0f), false, 0.25f,
                                                        Engine::Tweening::Ease::OutBack};
  DoScalePreset<Engine::Tweening::Ease> hideScalePreset{Engine::Vector3(0.0f), false, 0.25f,
                                                        Engine::Tweening::Ease::InBack};
  // Read by nothing here.
  Engine::Vector3 offset{0.0f};

  ::Core::Characters::ICanResourceCollect* owner = nullptr;
  uint64_t currentValue = 0;
  uint64_t animateValue = 0;
  Engine::Tweening::Tween delayedShowTween;
  Engine::Tweening::Tween delayedHideTween;
  Engine::Tweening::Tween scaleTween;

  void ShowAfterDelay();
  void Show();
  void HideAfterDelay();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Owner_OnResourceCollected(::Core::Characters::ICanResourceCollect* collector, ::Core::Income::ResourceItem* item,
                                 ::Infrastructure::Currencies::CurrencyType type, uint64_t value, std::string place);
  // Whether the collector is still there to unsubscribe from.
  Engine::Ptr<::Core::Characters::ICanResourceCollect> ownerRef;
};

}  // namespace Core::UI
