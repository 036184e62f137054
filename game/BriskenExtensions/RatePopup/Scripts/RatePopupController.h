#pragma once
// The once-per-installation rate prompt: the flag "RatePopupShown" is set as the prompt is
// requested, before the player answers; the auto-shower object lives only until then.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/IRatePopupProvider.h"

namespace Kestrow::Features::RatePopup {

class RatePopupController {
 public:
  static constexpr const char* RatePopupShownKey = "RatePopupShown";
  static constexpr const char* kLoadTimeEntryName = "Kestrow.Features.RatePopup.RatePopupController.Initialize";

  static inline Engine::Event<> OnRatePopupShown;
  static inline std::shared_ptr<IRatePopupProvider> ratePopupProvider;

  static void Initialize();
  static bool IsRatePopupShown();
  // Nothing without a provider or once shown.
  static void ShowRatePopup();
};

class RatePopupAutoShower : public Engine::Component {
 public:
  static constexpr const char* kInstanceName = "[RatePopupAutoShower]";
  static constexpr const char* kLoadTimeEntryName = "Kestrow.Features.RatePopup.RatePopupAutoShower.Initialize";

  static void Initialize();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRatePopupShown();
};

}  // namespace Kestrow::Features::RatePopup
