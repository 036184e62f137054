#pragma once
// A resolved text ready for a text field: the finished string and the font that renders it.
#include <optional>
#include <string>

#include "game/Localization/Core/Font/FontData.h"

namespace Core::Localization {

class LocalizationSetData {
 public:
  std::string Text;
  // None when the text has no entry to take a font from.
  std::optional<Core::Localization::FontData> FontData;

  LocalizationSetData() = default;
  LocalizationSetData(std::string text, std::optional<Core::Localization::FontData> fontData)
      : Text(std::move(text)), FontData(std::move(fontData)) {}
};

}  // namespace Core::Localization
