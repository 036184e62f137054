#pragma once
// A reference to a localized text, set in authored data, that produces the finished string with
// its font when an owner shows it. Derived bindings add format arguments.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Localization/Core/LocalizationSetData.h"

namespace Core::Localization {

class LocalizationTextSetter {
 public:
  virtual ~LocalizationTextSetter() = default;

  Engine::Ptr<Core::Localization::LocalizationObject> LocalizationObject;
  // A composite format: argument 0 is the main text, the others come from AddMoreToFormat.
  std::string format;

  virtual void UpdateAtEditor() {}
  // Arguments of the localized text itself.
  virtual void AddMoreToLocalizationTextFormat(std::vector<LocalizationTextData>& /*list*/) {}
  // Arguments placed after the main text in the outer format.
  virtual void AddMoreToFormat(std::vector<LocalizationTextData>& /*list*/) {}
  virtual void TryFixFormat();
  virtual void FixFormat() { format = "{0}"; }

  const std::string& Format() const { return format; }
  const std::string& GetFormat() const { return format; }

  // An empty text without font when no localization object is set.
  LocalizationSetData GetText(std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                              std::shared_ptr<Engine::Rendering::Material> material);
};

}  // namespace Core::Localization
