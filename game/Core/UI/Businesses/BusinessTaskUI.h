#pragma once
// The HUD panel with the current business task of the tutorial: the business's icon and the task
// text typed in. A new task first plays the check mark and the panel's leave, then comes in with
// the new task. Its button swings the camera to the task's target and back. The show and hide
// routines run on the shared routine host, so they go on while the panel is inactive; they end
// when the panel is destroyed.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine {
class Transform;
namespace UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine
namespace Core::TaskSystem {
class BusinessTaskData;
}

namespace Core::UI {

class BusinessTaskUITargetShower;

class BusinessTaskUI : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<Engine::UI::CanvasGroup> bgCanvasGroup;
  Engine::Ptr<Engine::UI::Image> businessImage;
  Engine::Ptr<Engine::UI::CanvasGroup> businessCanvasGroup;
  Engine::Ptr<Engine::UI::Text> taskText;
  Engine::Ptr<Engine::UI::CanvasGroup> completeBG;
  Engine::Ptr<Engine::UI::CanvasGroup> completeCheckMark;
  Engine::Ptr<Engine::UI::Button> showtaskButton;
  std::vector<::Audio::AudioKey> sfx;

  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> contentRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> businessRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> bgRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> completeCheckMarkRectTransform;
  Engine::Ptr<BusinessTaskUITargetShower> businessTaskUITargetShower;
  Engine::Vector3 starBusinessCanvasGroupAnchoredPos{0.0f};
  Engine::Vector3 starBGCanvasGroupLocalScale{1.0f};

  ~BusinessTaskUI() override;

  void ManualAwake() override;
  // Both return the running routine, so that a caller can wait for it.
  Engine::RoutineHandle Show(::Core::TaskSystem::BusinessTaskData* data);
  Engine::RoutineHandle Hide();
  void HideImmediately();
  void SetTarget(Engine::Transform* target);
  bool IsShowed() const { return isShowed; }
  Engine::Transform* Target() const;
  // The content area, a tutorial highlight target; the panel itself without one.
  Engine::UI::RectTransform* ContentRectTransform() const;

 protected:
  void OnDestroy() override;

 private:
  void ShowtaskButton_OnClick();
  Engine::Routine ShowRoutine(Engine::Ptr<::Core::TaskSystem::BusinessTaskData> data);
  Engine::Routine HideRoutine();
  void StopRoutines();

  bool isShowed = false;
  bool awake_ = false;
  Engine::RoutineHandle showRoutine_;
  Engine::RoutineHandle hideRoutine_;
};

}  // namespace Core::UI
