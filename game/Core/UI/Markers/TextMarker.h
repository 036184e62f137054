#pragma once
// A world text over an interactable area that pops in while an admitted character stands in the
// area and shrinks away when it leaves; once disabled it stays hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Core/Interactions/DoScalePreset.h"

namespace Core::Interactions {
class InteractableArea;
}

class TextMarker : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<Engine::UI::Text> markerText;
  Engine::Ptr<Engine::Transform> animatedObject;
  DoScalePreset<Engine::Tweening::Ease> enterScalePreset{Engine::Vector3(1.0f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> exitScalePreset{Engine::Vector3(0.0f), false, 0.25f};

  void SetText(const std::string& text);
  // Turns the marker off for good and scales it out.
  void Disable();
  bool IsEnabled() const { return isEnabled; }
  const std::string& Text() const { return text; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void InteractableArea_onEnterTrigger();
  virtual void InteractableArea_onExitTrigger();

 private:
  void ScaleTo(const DoScalePreset<Engine::Tweening::Ease>& preset);
  Engine::Tweening::Tween scaleTween;
  bool isEnabled = true;
  std::string text;
  Engine::SubscriptionId enterSubscription = 0;
  Engine::SubscriptionId exitSubscription = 0;
};
