#pragma once
// Puts one of the SDK's texts into a text widget when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace OrvantaSpace {

enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

class OrvantaLocalizationText : public Engine::Behaviour {
 public:
  std::string key;
  TextTransformation textTransformation = TextTransformation::AsIs;
  // When unset, the widget on the same object is used and remembered.
  Engine::Ptr<Engine::UI::Text> textComponent;

  void Start() override;

  // The text lower- or upper-cased as chosen (OrvantaSpace::Text).
  static std::string Transform(const std::string& text, TextTransformation transformation);
};

}  // namespace OrvantaSpace
