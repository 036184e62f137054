#pragma once
// The speech bubble over a character. It shows its text over the target, and once the typing time
// has passed asks the tutorial provider to hide it; the hide waits the display time and the shrink
// before it calls back. Times are real seconds.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class DialogueBubbleUI : public Engine::Behaviour {
 public:
  float displayTime = 2.0f;
  float typingTime = 1.0f;
  float hideTime = 0.5f;

  ~DialogueBubbleUI() override;
  void Show(const std::string& text, Engine::Transform* targetPoint);
  void Hide(std::function<void()> onAnimationEndCallback = {});
  const std::string& ShownText() const { return shownText; }
  Engine::Transform* Target() const { return target.get(); }

 private:
  std::string shownText;
  Engine::Ptr<Engine::Transform> target;
  Engine::Tweening::Tween typingTween;
  Engine::Tweening::Tween hideTween;
};
