#pragma once
// The answer of a text lookup: the text, and whether it is the entry's default-language text
// (then the default language's font has to render it).
#include <string>

namespace Core::Localization {

class LocalizationTextData {
 public:
  std::string Text;
  bool isDefault = false;

  LocalizationTextData() = default;
  LocalizationTextData(std::string text, bool isDefaultText) : Text(std::move(text)), isDefault(isDefaultText) {}

  bool GetDefaultStatus() const { return isDefault; }
  void SetDefaultStatus(bool value) { isDefault = value; }
};

}  // namespace Core::Localization
