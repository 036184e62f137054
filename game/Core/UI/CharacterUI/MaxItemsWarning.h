#pragma once
// The bubble over a carrier's head ("max", "too heavy"): scales in when shown, scales out and
// switches off when hidden; a timed show hides itself after its duration.
#include <string>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Core::UI {

class MaxItemsWarning : public Engine::Behaviour {
 public:
  static constexpr float kScaleTime = 0.2f;

  // The bubble object that is switched on and off; the component's own object when not set.
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> warningText;

  void SetWarningText(const std::string& text);
  const std::string& WarningText() const { return text; }
  // Shown until hidden; a running hide timer is stopped.
  void ShowMaxItemsWarning();
  // Shown for the duration, unless a timed show is running already.
  void ShowMaxItemsWarning(float seconds);
  void HideMaxItemsWarning();
  bool IsShown() const;

  void OnDestroy() override;

 private:
  Engine::GameObject* Content() const { return content ? content.get() : gameObject(); }
  void ScaleIn();
  std::string text;
  Engine::Tweening::Tween hideTimer;
  Engine::Tweening::Tween scaleTween;
  bool shown = false;
};

}  // namespace Core::UI
