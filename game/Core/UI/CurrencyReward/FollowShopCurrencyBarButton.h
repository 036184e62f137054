#pragma once
// A currency counter's button that jumps the shop to that currency's section.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

class FollowShopCurrencyBarButton : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  ::Infrastructure::Currencies::CurrencyType currencyType = ::Infrastructure::Currencies::CurrencyType::None;
  std::vector<Engine::Ptr<::Audio::AudioData>> sfx;

  // Fills the button with the first one below when left empty.
  void OnValidate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Button_OnClick();
  Engine::Ptr<Engine::UI::Button> listenedButton_;
};
