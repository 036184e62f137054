#pragma once
// A resolved text ready for a text field: the finished string and the font that renders it.
#include <optional>
#include <string>

#include "engine/ui/Text.h"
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

  // Switches the component's font only when it differs, then sets the text formatted with
  // `format` ("{0}" when empty).
  void Setup(Engine::UI::Text& textComponent, const std::string& format) const;
};

}  // namespace Core::Localization
