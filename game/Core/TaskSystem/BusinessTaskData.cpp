#include "game/Core/TaskSystem/BusinessTaskData.h"

namespace Core::TaskSystem {

::Core::Localization::LocalizationSetData BusinessTaskData::GetText(std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                                                                    std::shared_ptr<Engine::Rendering::Material> material) {
  if (LocalizationText.LocalizationObject) return LocalizationText.GetText(std::move(fontAsset), std::move(material));
  return {task, ::Core::Localization::FontData(std::move(fontAsset), nullptr)};
}

}  // namespace Core::TaskSystem
