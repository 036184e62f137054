#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/SystemBrowser.h"
#include "sdk/GDPR/GdprPopup.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"

namespace Kestrow::OrvantaExternals::PromotionLinks {

std::string QueryValue(const std::string& value) { return OrvantaSpace::EscapeQueryValue(value); }

std::string ClickLink(const std::string& clickUrl, const std::string& campaignPrefix, const std::string& mediaPath,
                      const std::string& format) {
  const std::string product =
      CrossPromoAds::CrossPromoAdsExtensions::ConvertToUnderscoreFormat(Engine::Devices::DeviceInfo::productName());
  return clickUrl + "&adj_campaign=" + QueryValue(campaignPrefix + product) + "&adj_creative=" +
         QueryValue(Engine::Files::GetFileName(mediaPath, true) + "_" + format);
}

bool OpenWebLink(const std::string& url, void (*logError)(const std::string&)) {
  if (!GdprPopup::IsWebAddress(url)) {
    // Remote text must not open an app scheme or a local file.
    Engine::Log::Warning("The promotion link is not an http or https address; it is not opened: " + url);
    if (logError) logError("Not an http or https address: " + url);
    return false;
  }
  Engine::Devices::SystemBrowser::OpenURL(url);
  return true;
}

}  // namespace Kestrow::OrvantaExternals::PromotionLinks
