#pragma once
// The countdown window shown before an interstitial: it warns the player, counts down, hides, lets
// the interstitial follow and then pays a small money reward for having watched it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/UIProvider/IUIElement.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::UI {

class InterstitialTimerUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  float timerSeconds = 5.0f;
  // Optional: shows the whole seconds left.
  Engine::Ptr<Engine::UI::Text> timerText;

  Engine::UI::RectTransform* RectTransform() const override {
    return dynamic_cast<Engine::UI::RectTransform*>(transform());
  }

  bool IsDisplayed() const { return displayed_; }
  int SecondsLeft() const { return secondsLeft_; }

  // Activates the window and starts the countdown; onHidden runs once it has hidden itself.
  void Show(std::function<void()> onHidden);

 private:
  static Engine::Routine Countdown(Engine::Ptr<InterstitialTimerUI> self, std::function<void()> onHidden);
  void SetSecondsLeft(int seconds);

  bool displayed_ = false;
  int secondsLeft_ = 0;
};

}  // namespace Core::UI

namespace Core::UI::Providers {

class InterstitialTimerUIProvider : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline InterstitialTimerUIProvider* Instance = nullptr;
  static inline const char* const kPlace = "currency_income_interstitial";

  int drawOrder = 10;
  float timerSeconds = 5.0f;
  // Without a template the window is a bare object of its own.
  Engine::Template windowPrefab;
  Engine::Ptr<InterstitialTimerUI> spawnedWindow;

  ~InterstitialTimerUIProvider() override;
  // Takes over the advert service's countdown hook.
  void OnServiceCreated() override;

  // Shows the window and runs the callback after the countdown; while the window is displayed the
  // call does nothing and its callback is never run.
  static void Show(std::function<void()> callback);
  // The payment for the next interstitial, from the advert service's remote settings.
  static ::Infrastructure::Currencies::Currency ComputeReward();

 private:
  bool CreateWindow();
};

}  // namespace Core::UI::Providers
