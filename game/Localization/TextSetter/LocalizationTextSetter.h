#pragma once
// A reference to a localized text, set in authored data, that produces the finished string with
// the font that draws it when an owner shows it. Derived bindings add format arguments. Formatting
// never throws: an argument that was not given stays as written, with a warning.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Localization/Core/LocalizationSetData.h"
#include "sdk/OrvantaLanguages.h"

namespace Core::Localization {

struct FormatOverride {
  OrvantaSpace::OrvantaLanguages Languages = OrvantaSpace::OrvantaLanguages::English;
  std::string Format;
};

// One format argument: a plain text, or the current-language text of an entry.
struct FormatObject {
  int Index = 0;
  bool useSimple = true;
  std::string TextToField;
  Engine::Ptr<Core::Localization::LocalizationObject> LocalizationObject;

  LocalizationTextData GetString() const;
};

// The current language, English while no localization service is registered.
OrvantaSpace::OrvantaLanguages CurrentLanguage();
// The format of the first override for the current language, else the format.
const std::string& FormatFor(const std::string& format, const std::vector<FormatOverride>& overrides);

class LocalizationTextSetter {
 public:
  virtual ~LocalizationTextSetter() = default;

  Engine::Ptr<Core::Localization::LocalizationObject> LocalizationObject;
  // A composite format: argument 0 is the main text, the others come from AddMoreToFormat.
  std::string format;
  std::vector<FormatOverride> formatOverrides;

  virtual void UpdateAtEditor() {}
  // Arguments of the localized text itself.
  virtual void AddMoreToLocalizationTextFormat(std::vector<LocalizationTextData>& /*list*/) {}
  // Arguments placed after the main text in the outer format.
  virtual void AddMoreToFormat(std::vector<LocalizationTextData>& /*list*/) {}
  virtual void TryFixFormat();
  virtual void FixFormat() { format = "{0}"; }

  const std::string& Format() const { return GetFormat(); }
  const std::string& GetFormat() const { return FormatFor(format, formatOverrides); }

  // An empty text without font when no localization object is set.
  LocalizationSetData GetText(std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                              std::shared_ptr<Engine::Rendering::Material> material);
  void SetupText(Engine::UI::Text& textComponent);
};

class LocalizationTextFormatObjects : public LocalizationTextSetter {
 public:
  std::vector<FormatObject> AdditionalFormatObjects;

  void UpdateAtEditor() override;
  void AddMoreToFormat(std::vector<LocalizationTextData>& list) override;
  // "{0} {1} {2}" for two arguments.
  void FixFormat() override;
};

class LocalizationTextFormatToLocalizationText : public LocalizationTextSetter {
 public:
  std::vector<FormatObject> AdditionalFormatObjectsToText;

  void UpdateAtEditor() override;
  void AddMoreToLocalizationTextFormat(std::vector<LocalizationTextData>& list) override;
  // Plain values; an entry becomes a localized argument.
  void SetMoreToLocalizationTextFormat(const std::vector<FormatObject>& objects) { AdditionalFormatObjectsToText = objects; }
  void SetMoreToLocalizationTextFormat(const std::vector<std::string>& values);
  void SetMoreToLocalizationTextFormat(const std::vector<Engine::Ptr<Core::Localization::LocalizationObject>>& entries);
};

// Plain strings pushed by code, used by the next GetText only.
class SimpleFormatSet : public LocalizationTextSetter {
 public:
  std::vector<std::string> objectsToAdd;

  void SetObject(const std::string& text) { objectsToAdd.push_back(text); }
  void SetObjects(const std::vector<std::string>& texts) { objectsToAdd.insert(objectsToAdd.end(), texts.begin(), texts.end()); }
  void AddMoreToFormat(std::vector<LocalizationTextData>& list) override;
  void FixFormat() override { format = "{0}{1}"; }
};

namespace Helper::DataSetterToLocalizationTextFormat {
// An index outside the list, negative included, changes nothing.
void SetDataToIndex(std::vector<FormatObject>& list, const std::string& text, int index);
void SetDataToIndex(std::vector<FormatObject>& list, Engine::Ptr<LocalizationObject> entry, int index);
}  // namespace Helper::DataSetterToLocalizationTextFormat

}  // namespace Core::Localization
