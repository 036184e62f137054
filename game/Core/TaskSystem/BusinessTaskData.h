#pragma once
// The text of one business task, for steps that show it in the business-task window.
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Localization/Core/LocalizationSetData.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::TaskSystem {

class BusinessTaskData : public Engine::DataAsset {
 public:
  std::shared_ptr<Engine::Rendering::Sprite> businessIcon;
  std::string task;
  ::Core::Localization::LocalizationTextFormatObjects LocalizationText;

  // The localized text when an entry is assigned; otherwise the plain task text with the given font
  // and the font's own material.
  ::Core::Localization::LocalizationSetData GetText(std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                                                    std::shared_ptr<Engine::Rendering::Material> material);
};

}  // namespace Core::TaskSystem
