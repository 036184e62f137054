#pragma once
// The entry of the device-font loader: the device's fonts are never read at run time, so it
// answers none.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace Core::Localization::DeviceFontLoader {

inline std::shared_ptr<const Engine::UI::FontAsset> TryLoad(const std::string& /*languageCode*/,
                                                            const std::shared_ptr<Engine::Rendering::Material>& /*material*/) {
  return nullptr;
}

}  // namespace Core::Localization::DeviceFontLoader
