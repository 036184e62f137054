#pragma once
// A window whose content fades in on show and out on hide, holding its configuration from the
// show to the start of the hide. A template without a content object fades the window's own
// object.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Foundation {

class FadingWindow : public Engine::Behaviour, public IConfigurableUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::GameObject> content;
  UIConfig config;
  float showFadeTime = 0.4f;
  float hideFadeTime = 0.3f;
  float hideDelay = 0.1f;

  ~FadingWindow() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const UIConfig& Config() const override { return config; }

  // Starts hidden.
  void ManualAwake() override;
  bool IsShown() const { return isDisplayed_; }

 protected:
  void FadeIn();
  // The callback runs when the fade-out ends.
  void FadeOut(std::function<void()> onEnd);

 private:
  Engine::UI::CanvasGroup* Group();
  bool isDisplayed_ = false;
  bool awake_ = false;
};

}  // namespace Core::UI::Foundation
