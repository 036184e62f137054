#pragma once
// The answer a window gets to a request it sent.
enum class UICallback : int {
  None = 0,
  Success = 1,
  Failed = 2,
  NoInternet = 3,
  NoAdsAvailable = 4,
  NotEnoughCurrency = 5,
};
