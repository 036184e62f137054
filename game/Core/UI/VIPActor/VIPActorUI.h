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
  static inline const char* const kPlacement = "rew_vip_client";

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Button> gemApplyButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  // The visitor's portrait.
  Engine::Ptr<Engine::UI::Image> actorIcon;
  Foundation::UIConfig config;

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  // The visitor's portrait and the callback that admits the visitor.
  void Init(std::function<void(bool)> onRvCallback, std::shared_ptr<const Engine::UI::Sprite> sprite);
  void Redraw(std::shared_ptr<const Engine::UI::Sprite> sprite);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const { return content && content->activeSelf(); }

  void CloseButton_OnClick();
  const std::function<void(bool)>& RvCallback() const { return onRvButtonClickCallback; }

 protected:
  void OnDestroy() override;

 private:
  void ApplyButton_OnClick();
  void GemApplyButton_OnClick();
  // Lets the visitor in and takes the offer's views away.
  void Admit();

  std::function<void(bool)> onRvButtonClickCallback;
  // The video button's rest position; zero until stored.
  Engine::Vector3 rvButtonSavedPosition{0.0f};
  bool hooked_ = false;
};

}  // namespace Core::UI
