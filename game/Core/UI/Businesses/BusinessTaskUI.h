#pragma once
// The HUD panel with the current task of the business being built: its icon and text, and a show
// button that tells the tutorials it was pressed and keeps the world target the path hint leads to.
#include <cstdint>

#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine {
class Transform;
namespace UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine
namespace Core::TaskSystem {
class BusinessTaskData;
}

namespace Core::UI {

class BusinessTaskUI : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 0.3f;

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Image> businessIcon;
  Engine::Ptr<Engine::UI::Text> taskText;
  Engine::Ptr<Engine::GameObject> completeBackground;
  Engine::Ptr<Engine::UI::Button> showButton;

  ~BusinessTaskUI() override;

  void ManualAwake() override;
  void Show(::Core::TaskSystem::BusinessTaskData* data);
  void Hide();
  void HideImmediately();
  void SetTarget(Engine::Transform* target);
  bool IsShowed() const { return isShowed_; }
  Engine::Transform* Target() const { return target_.get(); }
  // The content area, a tutorial highlight target; the panel itself without one.
  Engine::UI::RectTransform* ContentRectTransform() const;

 private:
  void ShowButton_OnClick();
  // The guide line from the player to the task's target, when both exist.
  void ShowPath();

  bool isShowed_ = false;
  bool awake_ = false;
  Engine::Ptr<Engine::Transform> target_;
};

}  // namespace Core::UI
