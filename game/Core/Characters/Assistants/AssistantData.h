#pragma once
// One kind of assistant a hire spot offers: how the selection screen shows it, its template, its
// walking speed factor and its stats asset.
#include <memory>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/Core/Characters/Assistants/AssistantType.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::StatsSystem::Stats::StatsHolders {
class AssistantStatsHolder;
}

class AssistantData : public Engine::DataAsset {
 public:
  ::Core::Spawners::AssistantType assistantType = ::Core::Spawners::AssistantType::None;
  std::shared_ptr<const Engine::Rendering::Sprite> assistantIcon;
  std::string description;
  // Only the selection screen reads it; a setter without an entry shows the plain description.
  std::shared_ptr<::Core::Localization::LocalizationTextSetter> LocalizationDescription;
  float speedMultiplier = 1.0f;
  // A template whose root holds an Assistant.
  Engine::Template assistantTemplate;
  Engine::Assets::AssetReferenceT<::Core::StatsSystem::Stats::StatsHolders::AssistantStatsHolder> assistantStatsReference;
};
