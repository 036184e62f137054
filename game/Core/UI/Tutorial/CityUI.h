#pragma once
// The city's title card of the intro: shown, its title typed in, held, then it asks its provider to
// hide it and fades out.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class CityUI : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner, public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  // Holds the city's title from the template; typed in again at every AnimateText.
  Engine::Ptr<Engine::UI::Text> text;
  float textAnimateTime = 0.5f;
  float textDisplayTime = 1.5f;
  float textHideTime = 0.5f;
  Foundation::UIConfig config;

  ~CityUI() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  void Show();
  // Types the title in; after the typing and display times (real time) the provider's hide is called.
  void AnimateText();
  void Hide(std::function<void()> animationEndCallback);
  bool IsShowed() const { return isShowed; }

 private:
  bool isShowed = false;
  std::string title;
  Engine::Tweening::Tween typeTween;
  Engine::Tweening::Tween displayTween;
  Engine::Tweening::Tween hideTween;
};

}  // namespace Core::UI
