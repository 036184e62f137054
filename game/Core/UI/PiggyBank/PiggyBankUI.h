#pragma once
// The piggy-bank window in its two states: filling (the get button, which flashes "Not collected"
// while the bank is not full) and full (the golden pig, the time left and the buy button with the
// store price). It shows progress and forwards presses; the piggy-bank service buys and pays.
// Closing it brings the HUD button back in the bank's state.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::PiggyBank {
class PiggyBankController;
}

namespace Core::UI::PiggyBank {

class PiggyBankBoughtUI;
class PiggyBankUIAnimation;

class PiggyBankUI : public Engine::Behaviour,
                    public Foundation::IConfigurableUIElement,
                    public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<PiggyBankBoughtUI> piggyBankBoughtUI;
  Engine::Ptr<Engine::UI::Button> getButton;
  Engine::Ptr<Engine::UI::Button> buyButton;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Button> closeButton;
  std::vector<Engine::Ptr<::Audio::AudioData>> closeButtonSounds;
  Foundation::UIConfig config;

  ~PiggyBankUI() override;
  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;

  void ManualAwake() override;
  void Show();
  void ShowCompleted();
  void Hide(std::function<void()> onHidden);
  void Interrupted();
  void UpdatePrice(const std::string& price);
  void OnHideAll();
  // The service's purchase callback: runs before the bank's money and gems are added.
  void OnPurchased();
  PiggyBankUIAnimation* Animation() const { return piggyBankUIAnimation.get(); }

  void CloseButton_OnClick();
  void GetButton_OnClick();
  void BuyButton_OnClick();

 private:
  void SetNormalButtons();
  void PiggyBankController_OnCollected(uint64_t amount);
  void PiggyBankBoughtUI_OnHideStart();
  void AddConfiguration();
  void RemoveConfiguration();

  // Weak: the bank may go before its windows at the end of a run.
  Engine::Ptr<::Core::PiggyBank::PiggyBankController> piggyBankController;
  Engine::Ptr<PiggyBankUIAnimation> piggyBankUIAnimation;
  Engine::SubscriptionId collected_ = 0;
  Engine::SubscriptionId hideStart_ = 0;
  bool configured_ = false;
  bool wired_ = false;
};

}  // namespace Core::UI::PiggyBank
