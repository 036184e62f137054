#pragma once
// One authored daily pass content: its names, the steps tutorial shown before the first opening
// of its main window, and its levels in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/render/Sprite.h"
#include "game/Core/DailyPass/DailyPassPart.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialData.h"

namespace Core::DailyPass {

class DailyPassData : public Engine::DataAsset {
 public:
  std::string uniqueID;
  std::string dailyPassName = "Daily Pass";
  std::string finalRewardName = "MEGA GEMS PACK!";
  std::string finalRewardIntroInfo = "1000 GEMS!";
  // The introduction window's picture.
  std::shared_ptr<const Engine::Rendering::Sprite> introBackSprite;
  ::Core::UI::StepsTutorialData firstTutorialData;
  std::vector<DailyPassPart> passLevels;
};

}  // namespace Core::DailyPass
