#pragma once
// The shop's entry points that gameplay calls. The gem offer: a feature that lacks gems asks for
// the window with the amount it needs and hears whether a pack was bought there (closing the
// window answers nothing). Until the shop's screens exist the request is only held, and the
// answer comes through InvokeGemOfferResult.
#include <cstdint>
#include <functional>

namespace Core::UI::Providers {

class ShopUIProvider {
 public:
  static void InitGemOfferUI(uint64_t requiredGems, std::function<void(bool)> callback);
  // Shown only when online.
  static void ShowGemOfferUI();
  // The window's answer: true once a gem pack was bought there.
  static void InvokeGemOfferResult(bool purchased);

  static uint64_t RequiredGems() { return requiredGems_; }
  static bool IsGemOfferRequested() { return isRequested_; }
  // Back to a program that has just started (tests and a restarted game).
  static void ResetForNewRun();

 private:
  static inline uint64_t requiredGems_ = 0;
  static inline std::function<void(bool)> callback_;
  static inline bool isRequested_ = false;
};

}  // namespace Core::UI::Providers
