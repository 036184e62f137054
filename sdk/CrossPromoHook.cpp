/*
 * Keeps one shared installation, built on first use; Get lends a pointer without ownership, to be
 * used only until Install replaces it.
 */
#include "sdk/CrossPromoHook.h"

namespace OrvantaSpace {

namespace {
std::shared_ptr<ICrossPromoAds>& Installed() {
  static std::shared_ptr<ICrossPromoAds> ads;
  return ads;
}
}  // namespace

void CrossPromoHook::Install(std::shared_ptr<ICrossPromoAds> ads) { Installed() = std::move(ads); }
ICrossPromoAds* CrossPromoHook::Get() { return Installed().get(); }

}  // namespace OrvantaSpace
