#include "game/Localization/TextSetter/LocalizationSelfInitializer.h"

#include "game/Infrastructure/Services/Service.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Core::Localization {

void LocalizationSelfInitializer::Awake() {
  LocalizationService* service = Localization::Instance();
  if (service->IsSetuped())
    LocalizationControllerSetup();
  else
    setupId_ = service->OnSetup.Add([this] { LocalizationControllerSetup(); }, this);
}

void LocalizationSelfInitializer::LocalizationControllerSetup() {
  LocalizationService* service = Localization::Instance();
  if (setupId_) {
    service->OnSetup.Remove(setupId_);
    setupId_ = 0;
  }
  if (!textToSet) return;
  const std::string& textKey = useSimple ? key : (localization ? localization->Key() : key);
  LocalizationSetData data = service->GetText(textKey, textToSet->text(), textToSet->font(), textToSet->fontSharedMaterial(),
                                              LanguageChangeCallback::Of(this, &LocalizationSelfInitializer::OnLanguageChange));
  data.Setup(*textToSet, GetFormat());
}

void LocalizationSelfInitializer::OnLanguageChange(const LocalizationSetData& data) {
  if (textToSet) data.Setup(*textToSet, GetFormat());
}

void LocalizationSelfInitializer::OnDestroy() {
  if (!::Infrastructure::Services::Service::Has<LocalizationService>()) return;
  LocalizationService* service = Localization::Instance();
  if (setupId_) service->OnSetup.Remove(setupId_);
  setupId_ = 0;
  service->UnsubscribeToLanguageChangeEvent(LanguageChangeCallback::Of(this, &LocalizationSelfInitializer::OnLanguageChange));
}

}  // namespace Core::Localization
