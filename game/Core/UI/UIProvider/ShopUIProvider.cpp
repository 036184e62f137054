/*
 * Holds one gem offer request in static state: InitGemOfferUI sets the amount and callback,
 * ShowGemOfferUI marks it as asked for, and InvokeGemOfferResult ends it.
 */
#include "game/Core/UI/UIProvider/ShopUIProvider.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI::Providers {

void ShopUIProvider::InitGemOfferUI(uint64_t requiredGems, std::function<void(bool)> callback) {
  requiredGems_ = requiredGems;
  callback_ = std::move(callback);
}

void ShopUIProvider::ShowGemOfferUI() {
  // Offline, the request flag stays as it was and the callback is kept.
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) return;
  isRequested_ = true;
  Engine::Log::Info("ShopUIProvider: gem offer asked for " + std::to_string(requiredGems_) + " gems.");
}

void ShopUIProvider::InvokeGemOfferResult(bool purchased) {
  isRequested_ = false;
  // Taken first: the answer may ask for the window again.
  auto callback = std::move(callback_);
  callback_ = nullptr;
  // A false result drops the callback uncalled; a true one runs it once, as the slot is already
  // empty.
  if (purchased && callback) callback(true);
}

void ShopUIProvider::ResetForNewRun() {
  requiredGems_ = 0;
  callback_ = nullptr;
  isRequested_ = false;
}

}  // namespace Core::UI::Providers
