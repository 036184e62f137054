#pragma once
// The HUD corner badge of the global income multiplier (2.0x), shown while the multiplier differs
// from its default, with a countdown row under it while a timed boost of it runs.
#include <memory>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::StatsSystem::Stats {
class StatBase;
class ITimeModifier;
}  // namespace Core::StatsSystem::Stats

namespace Core::UI {

class OnScreenUIPart;

class IncomeMultiplierTimerPanel : public Engine::Behaviour {
 public:
  using StatBase = ::Core::StatsSystem::Stats::StatBase;
  using ITimeModifier = ::Core::StatsSystem::Stats::ITimeModifier;
  static constexpr float kRowTime = 0.3f;

  Engine::Assets::AssetReferenceT<StatBase> globalIncomeStatReference;
  Engine::Ptr<Engine::UI::RectTransform> timerPanel;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<Engine::UI::Text> multiplierText;
  std::string multiplierTextFormat = "{0}x";
  float withTimerContentSize = 140.0f;
  float withoutTimerContentSize = 90.0f;

  Engine::Ptr<StatBase> globalIncomeStat;
  // Only compared, never read: the modifier may be gone by then.
  const ITimeModifier* lastTimerUpdatedModifier = nullptr;
  bool isShowedTimer = false;
  Engine::Ptr<OnScreenUIPart> onScreenUIPart;
  Engine::Ptr<Engine::UI::RectTransform> rectTransform;
  std::unique_ptr<::Core::Helpers::Timer> timer;

  // 2.0 for a whole value, otherwise the shortest form of the value rounded to two places.
  static std::string FormatedMultiplier(float value);
  // Takes the loaded stat (the asset load hands it over).
  void SetStat(StatBase* stat);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Redraw();
  void RedrawTimer();
  void EnabledControll(bool isEnable);
  void OpenRow(ITimeModifier* modifier);
  void CloseRow(std::function<void()> then);
  void RestartTimer(ITimeModifier* modifier);
  void Ads_OnEnd();
  void GlobalIncomeStat_OnStatUpdate(StatBase* stat);

  Engine::SubscriptionId statUpdate_ = 0, interstitialEnd_ = 0, rewardedEnd_ = 0;
};

}  // namespace Core::UI
