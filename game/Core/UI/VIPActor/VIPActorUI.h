#pragma once
// The VIP visitor's offer popup. Shown, it blocks what its configuration says; its close button
// hands the popup back to its provider.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class VIPActorUI : public Engine::Behaviour,
                   public Foundation::IConfigurableUIElement,
                   public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::GameObject> content;
  // The visitor's picture.
  Engine::Ptr<Engine::UI::Image> vipImage;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Foundation::UIConfig config;

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  // The visitor's picture and the callback its rewarded video answers.
  void Init(std::function<void(bool)> onRvCallback, std::shared_ptr<const Engine::UI::Sprite> sprite);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const { return content && content->activeSelf(); }

  void CloseButton_OnClick();
  const std::function<void(bool)>& RvCallback() const { return rvCallback_; }

 private:
  std::function<void(bool)> rvCallback_;
};

}  // namespace Core::UI
