#pragma once
// A way of asking the player for a rating: the five-star popup first, or the native dialog.
namespace Kestrow::Features::RatePopup {

class IRatePopupProvider {
 public:
  virtual ~IRatePopupProvider() = default;
  virtual void ShowRatePopup() = 0;
};

}  // namespace Kestrow::Features::RatePopup
