/*
 * Applies a resolved text and its font to a text component.
 */
#include "game/Localization/Core/LocalizationSetData.h"

#include "engine/dotnet/Format.h"

namespace Core::Localization {

void LocalizationSetData::Setup(Engine::UI::Text& textComponent, const std::string& format) const {
  if (FontData) {
    const auto& font = FontData->GetFont();
    const auto& material = FontData->GetMaterial();
    // With an equal font, a null material counts as no difference, so the component keeps its own.
    if (font != textComponent.font() || (material && material != textComponent.fontSharedMaterial())) {
      textComponent.SetFont(font);
      textComponent.SetFontSharedMaterial(material);
    }
  }
  // Format "{0}!" with text "Go" shows "Go!".
  textComponent.SetText(Engine::FormatList(format.empty() ? std::string_view("{0}") : std::string_view(format), {Engine::FormatArg(Text)}));
}

}  // namespace Core::Localization
