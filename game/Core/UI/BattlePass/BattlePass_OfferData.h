#pragma once
// What the offer window shows for one paid track, and the label of the gems a paid track pays
// over the season.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Engine::UI {
class Text;
}

namespace Core::UI::BattlePass {

class BattlePass_OfferData : public Engine::DataAsset {
 public:
  ::Core::BattlePass::BattlePassType type = ::Core::BattlePass::BattlePassType::None;
  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  ::Core::Localization::LocalizationTextSetter LocalizationHeader;
  std::string worthFormat = "x100%";
  std::shared_ptr<const Engine::Rendering::Sprite> backgroundSprite;
  Engine::Vector2 Size{0.0f, 0.0f};
  Engine::Vector2 Position{0.0f, 0.0f};
  // One per place of the window's reward bars, in the same order.
  std::vector<Engine::Template> rewardBarPrefabs;
};

// Marks the root of a reward bar template.
class BattlePass_OfferRewardBar : public Engine::Behaviour {};

// "+{0}" with the gems the track pays over the season, each time it becomes active.
class BattlePass_TotalGemsReward : public Engine::Behaviour {
 public:
  ::Core::BattlePass::BattlePassType passType = ::Core::BattlePass::BattlePassType::Premium;
  // The first text label among the children when unset.
  Engine::Ptr<Engine::UI::Text> gemsText;
  std::string gemsTextFormat = "+{0}";

 protected:
  void OnEnable() override;
};

}  // namespace Core::UI::BattlePass
