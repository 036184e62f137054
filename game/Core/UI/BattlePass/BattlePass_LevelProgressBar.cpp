/*
 * Draws the pass level, the points text and an animated fill from the pass service. Two provider
 * events, for the pass screen and the tasks window, run Init, which empties the slider and redraws
 * everything. Between those, the service's progress and level events each redraw their own part.
 * Every step checks its widget or the service, so a partly wired bar draws what it can.
 */
#include "game/Core/UI/BattlePass/BattlePass_LevelProgressBar.h"

#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BattlePass {

using ::Core::BattlePass::BattlePass_Service;
using ::Core::UI::Providers::BattlePassUIProvider;

// The provider events are hooked before the service check, and Init copes with a null service.
// Passing this as owner is what lets OnDestroy remove these lambdas.
void BattlePass_LevelProgressBar::Awake() {
  battlePassService = Engine::Ptr<BattlePass_Service>(::Infrastructure::Services::Service::Find<BattlePass_Service>());
  BattlePassUIProvider::OnPassShow.Add([this] { Init(); }, this);
  BattlePassUIProvider::OnTasksShow.Add([this] { Init(); }, this);
  if (!battlePassService) return;
  battlePassService->OnProgressChanged.Add([this](int) { SetCurrentProgress(); }, this);
  battlePassService->OnLevelChanged.Add([this](int) { SetLevelText(); }, this);
  if (battlePassService->IsAvailable()) Init();
}

void BattlePass_LevelProgressBar::OnDestroy() {
  // The provider events are static and outlive this component, so a handler left behind would call
  // into a destroyed bar.
  fillTween.Kill();
  BattlePassUIProvider::OnPassShow.RemoveAll(this);
  BattlePassUIProvider::OnTasksShow.RemoveAll(this);
  if (battlePassService) {
    battlePassService->OnProgressChanged.RemoveAll(this);
    battlePassService->OnLevelChanged.RemoveAll(this);
  }
}

void BattlePass_LevelProgressBar::Init() {
  if (slider) slider->SetValue(0.0f);
  SetLevelText();
  SetCurrentProgress();
}

void BattlePass_LevelProgressBar::SetLevelText() {
  if (battlePassService && levelText) levelText->SetText(std::to_string(battlePassService->CurrentLevel()));
}

void BattlePass_LevelProgressBar::SetCurrentProgress() {
  if (!battlePassService) return;
  currentLevelMaxProgress = battlePassService->GetMaxProgressPerLevel(battlePassService->CurrentLevel());
  currentLevelProgress = battlePassService->CurrentProgress();
  SetProgressText(currentLevelProgress, currentLevelMaxProgress);
  SetProgressValue(currentLevelProgress, currentLevelMaxProgress);
}

void BattlePass_LevelProgressBar::SetProgressText(int current, int maximum) {
  if (progressText) progressText->SetText(Engine::Format(progressTextFormat, current, maximum));
}

void BattlePass_LevelProgressBar::SetProgressValue(int current, int maximum) {
  // A running fill is stopped first, or two tweens would write the slider at once.
  fillTween.Kill();
  if (!slider) return;
  // The casts avoid integer division: 30 of 120 gives 0.25, not 0. A maximum of 0 gives 0 rather
  // than a division by zero.
  const float target = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
  Engine::Ptr<::Core::UI::CustomSlider> bar = slider;
  // The tween starts from the slider's present value, so a gain in mid-fill carries on from there.
  // The lambdas hold their own handle to the slider and test it on each call.
  fillTween = Engine::Tweening::DOTween::To([bar] { return bar ? bar->Value() : 0.0f; },
                                            [bar](float v) {
                                              if (bar) bar->SetValue(v);
                                            },
                                            target, fillDuration)
                  .SetEase(fillCurve);
}

}  // namespace Core::UI::BattlePass
