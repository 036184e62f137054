#pragma once
// The drag-to-move hint: a hand that loops along authored points, fading in and out.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Canvas.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::TaskSystem {

class DragToMoveTutorialUI : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr int kPathResolution = 10;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::Transform> tutorialHand;
  std::vector<Engine::Ptr<Engine::Transform>> movePoints;
  float moveSpeed = 10.0f;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
  float fadeTime = 0.5f;
  ::Core::UI::Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  // Fades in from transparent, then loops the hand until Hide or StopHandLoop.
  void Show();
  void Hide(std::function<void()> onAnimationEndCallback);
  // Kills the hand's tween, completing it.
  void StopHandLoop();
  bool IsHandLooping() const { return handTween.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  void StartHandLoop();

  Engine::Tweening::Tween handTween;
};

}  // namespace Core::TaskSystem
