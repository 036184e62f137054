#pragma once
// The shop's screens as the rest of the game reaches them. So far only the gem offer request: a
// feature short of gems asks for an offer of that many and hears back when a gem pack was bought
// there. The offer window itself comes with the shop's screens.
#include <cstdint>
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class ShopUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline ShopUIProvider* Instance = nullptr;
  // After a purchase the offer stays this long before it closes and answers.
  static constexpr float kCloseAfterPurchase = 1.4f;

  int generalOrder = 7;
  // The pending request.
  uint64_t requiredGems = 0;
  std::function<void(bool)> gemOfferCallback;
  bool isGemOfferShown = false;

  ~ShopUIProvider() override;
  void ManualAwake() override { Instance = this; }

  static void InitGemOfferUI(uint64_t requiredGems, std::function<void(bool)> callback);
  // Shown only online; the request stays for a later show otherwise.
  static void ShowGemOfferUI();
  static void HideGemOfferUI();
  static bool IsGemOfferShown() { return Instance && Instance->isGemOfferShown; }
  // Called by the offer window when a gem pack was bought in it: it closes after a moment and the
  // requester hears true. Closing the window without a purchase answers nothing.
  static void GemOfferPurchased();

 private:
  Engine::Tweening::Tween closeCall;
};

}  // namespace Core::UI::Providers
