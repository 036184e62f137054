#pragma once
// The city's title card of the intro: shown, its title typed in, held, then it asks its provider to
// hide it and fades out.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class CityUI : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  float textAnimateTime = 0.5f;
  float textDisplayTime = 1.5f;
  float textHideTime = 0.5f;

  ~CityUI() override;
  void ManualAwake() override;
  void Show();
  // After the typing and display times (real time) the provider's hide is called.
  void AnimateText();
  void Hide(std::function<void()> animationEndCallback);
  bool IsShowed() const { return isShowed; }

 private:
  bool isShowed = false;
  Engine::Tweening::Tween displayTween;
  Engine::Tweening::Tween hideTween;
};

}  // namespace Core::UI
