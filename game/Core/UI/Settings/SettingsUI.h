#pragma once
// The settings window: it shows the application's version and closes with its close button. While
// shown it adds its UI configuration.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class SettingsUI : public Engine::Behaviour,
                   public Foundation::IConfigurableUIElement,
                   public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kFadeTime = 0.3f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::UI::Text> appVersionText;
  // "{0}" stands for the version.
  std::string appVersionFormat = "v{0}";
  Foundation::UIConfig config;

  ~SettingsUI() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  void Show();
  // Fades out, then deactivates and calls the callback.
  void Hide(std::function<void()> animationEndCallback);
  void Interrupted() { Hide(nullptr); }
  bool IsShown() const { return isShown_; }

 private:
  void CloseButton_OnClick();

  bool awake_ = false;
  bool isShown_ = false;
};

}  // namespace Core::UI
