#pragma once
// The steps tutorial window: a row of cards and an information line with a close button, built
// from the kept data every time it shows, fading in and out over half a second.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialCard.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialData.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialDownInfo.h"

namespace Core::UI {

class StepsTutorialUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  static constexpr const char* Main = "Main";
  static constexpr float kFadeTime = 0.5f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::Transform> cardParrent;
  Engine::Ptr<Engine::Transform> downInfoParrent;
  Foundation::UIConfig config;

  std::vector<Engine::Ptr<StepsTutorialCard>> spawnedCards;
  Engine::Ptr<StepsTutorialDownInfo> spawnedDownInfo;
  StepsTutorialData curData;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Init(const StepsTutorialData& data) { curData = data; }
  // Builds from the kept data and fades in; interactable once the fade has ended.
  Engine::Completion Show();
  // Fades out, then clears and switches the content off before the callback.
  Engine::Completion Hide(std::function<void()> onAnimationEndCallback);
  // Pushed aside by a more urgent window: invisible and untouchable at once.
  void Interrupted();
  void HideOwner();

 protected:
  void OnDestroy() override;

 private:
  void Build();
  void Clear();
};

}  // namespace Core::UI
