#pragma once
// The tutorial overlay: a dimmed background with a hole over one target, an optional pointing
// hand and an optional extra element. It follows its target for its first second on screen and
// then stays where it is.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/Tutorial/UnmaskSettings.h"

namespace Core::UI {

class TutorialUnmaskUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  static constexpr float kFollowSeconds = 1.0f;

  // Carries the appear and disappear helpers the overlay shows and hides with.
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Image> background;
  Engine::Ptr<Engine::UI::Image> mask;
  Engine::Ptr<Engine::UI::RectTransform> unmaskGroup;
  // The frame put over the target.
  Engine::Ptr<Engine::UI::RectTransform> target;
  Engine::Ptr<Engine::UI::RectTransform> hand;
  Engine::Ptr<Engine::UI::RectTransform> extraPrefabParent;
  Foundation::UIConfig config;

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;

  void Initialize(const UnmaskSettings& settings);
  // Follows the settings' target again, for another first second.
  void SetTargetSettings(const UnmaskSettings& settings);
  void Show(std::function<void()> onAnimationEndCallback = nullptr);
  void Hide(std::function<void()> onAnimationEndCallback = nullptr);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine FollowTarget(UnmaskSettings settings);

  Engine::RoutineHandle followRoutine;
};

}  // namespace Core::UI
