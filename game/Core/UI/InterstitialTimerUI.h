#pragma once
// The countdown window before an interstitial: it grows in, counts the seconds down while its bar
// fills, shows the money the player gets for the advert, and shrinks away; at the end of the shrink
// the interstitial follows and the money is paid.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class GlobalData;
}

class InterstitialTimerUI : public Engine::Behaviour,
                            public ::Infrastructure::IManualAwakeOwner,
                            public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  static inline const char* const kIncomePlace = "currency_income_interstitial";

  // The part that grows in and shrinks away.
  Engine::Ptr<Engine::Transform> content;
  float minBarValue = 0.2f;
  float maxBarValue = 1.0f;
  float timerTime = 5.0f;
  Engine::Ptr<Engine::UI::Slider> slider;
  Engine::Ptr<Engine::UI::Text> timerText;
  Engine::Ptr<Engine::UI::Text> rewardText;
  std::string timerTextFormat = "AD IN {0}";
  std::string rewardTextFormat = "+{0}";
  DoScalePreset<Engine::Tweening::Ease> showAnimPreset{Engine::Vector3(1.0f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> hideAnimPreset{Engine::Vector3(0.0f), false, 0.25f};
  // Never added to the root's configurations: the window blocks nothing by itself.
  ::Core::UI::Foundation::UIConfig config;
  bool isDisplayed = false;
  // Cache behind RectTransform().
  mutable Engine::UI::RectTransform* myRectTransform = nullptr;
  // Recomputed at every show.
  ::Infrastructure::Currencies::Currency moneyReward{::Infrastructure::Currencies::CurrencyType::BlueMoney, 10};
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  void ManualAwake() override;

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  // Ignored while displayed; otherwise grows in and counts down, then asks the provider to hide
  // the window with the callback.
  void Show(std::function<void()> callback);
  // Shrinks away; at the end runs the completion and pays the reward.
  void Hide(std::function<void()> completion);
  // Fixes the reward from the advert service's remote settings and shows it.
  void SetReward();

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine Countdown(std::function<void()> callback);
  void ScaleContent(const DoScalePreset<Engine::Tweening::Ease>& preset, std::function<void()> onComplete);
  void Pay();

  // The callback of the countdown under way, until the shrink hands it on.
  std::function<void()> pendingCallback_;
};
