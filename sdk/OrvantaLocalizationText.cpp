/*
 * Fills a text widget once, at start: the key's text is looked up in the SDK's table, cased as
 * chosen and written to the widget, whose own text is the fallback for an unknown key.
 */
#include "sdk/OrvantaLocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaTextCase.h"

namespace OrvantaSpace {

std::string OrvantaLocalizationText::Transform(const std::string& text, TextTransformation transformation) {
  if (transformation == TextTransformation::AsIs) return text;
  return transformation == TextTransformation::ToUpper ? Text::ToUpper(text) : Text::ToLower(text);
}

void OrvantaLocalizationText::Start() {
  if (!textComponent) textComponent = gameObject()->GetComponent<Engine::UI::Text>();
  if (!textComponent) {
    Engine::Log::Error("No Text component attached!!", this);
    return;
  }
  std::string text = OrvantaLocalization::GetLocalizedText(key);
  // Otherwise the player would see the "NOT FOUND[...]" marker. The fallback is cased too.
  if (OrvantaLocalization::keyNotFound) text = textComponent->text();
  textComponent->SetText(Transform(text, textTransformation));
}

}  // namespace OrvantaSpace
