#pragma once
// The full-screen black cover a tutorial puts over the start of a scene: opaque at once when shown,
// gone after its fade time when hidden.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Core::UI {

class BlackScreenUI : public Engine::Behaviour {
 public:
  float fadeTime = 0.5f;

  ~BlackScreenUI() override { fadeTween.Kill(false); }
  void Show();
  // The callback runs once the fade has ended, in real time.
  void Hide(std::function<void()> onAnimationEndCallback);
  bool IsShowed() const { return isShowed; }

 private:
  bool isShowed = false;
  Engine::Tweening::Tween fadeTween;
};

}  // namespace Core::UI
