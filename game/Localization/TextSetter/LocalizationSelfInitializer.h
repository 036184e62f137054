#pragma once
// Localizes one text component by itself once the localization service is set up, and follows
// language changes at once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Localization/Core/LocalizationSetData.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Localization {

class LocalizationSelfInitializer : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Text> textToSet;
  bool useSimple = true;
  std::string key;
  Engine::Ptr<LocalizationObject> localization;
  std::string format;
  std::vector<FormatOverride> formatOverrides;

  void Awake() override;
  void LocalizationControllerSetup();
  void OnLanguageChange(const LocalizationSetData& data);
  const std::string& GetFormat() const { return FormatFor(format, formatOverrides); }

 protected:
  void OnDestroy() override;

 private:
  Engine::SubscriptionId setupId_ = 0;
};

}  // namespace Core::Localization
