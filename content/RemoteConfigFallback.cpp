#include "content/Content.h"

namespace Content {

// Each section is the feature's own JSON, held as text. The values are the shipped tuning.
const std::string& EmbeddedRemoteConfig() {
  static const std::string config = R"json({
  "AddressablessCatalogPath": "",
  "UserExperienceData": "{\"isHotDogTruckStepsTutorialEnabled\":true,\"isHotDogTruckExitLockerEnabled\":true,\"isNotEnoughMoneyWarningEnabled\":true,\"isPreviewTutorialEnabled\":false,\"defaultSelectedVisualStyle\":1,\"isCompletedBusinessUIEnabled\":true,\"isCompletedBusinessRewardsHasDemand\":false,\"moneyOffersUpdateIntervalInSeconds\":420}",
  "CameraData": "{\"cameraMoveSpeed\":16,\"cameraBlendTime\":0.6,\"addSpeedByDistance\":5,\"orthoSizeChangeSpeed\":0.7}"
})json";
  return config;
}

}  // namespace Content
