#pragma once
// A switch of the performance panel: its label, a predicate telling whether the feature is on and
// an action that switches it; the button is green while on and red while off.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Kestrow::DeveloperUtilities {

class PerfomanceTesterButton : public Engine::Behaviour {
 public:
  // Found on the object and its children when left empty.
  Engine::Ptr<Engine::UI::Text> text;
  Engine::Ptr<Engine::UI::Button> button;
  std::function<bool()> predicate;
  std::function<void(bool)> execute;

  void Init(const std::string& label, std::function<bool()> isOn, std::function<void(bool)> action);

 protected:
  void OnDestroy() override;

 private:
  void Button_OnClick();
  void Colour(bool on);
  Engine::SubscriptionId clickId_ = 0;
};

}  // namespace Kestrow::DeveloperUtilities
