#include "game/Localization/TextSetter/LocalizationTextSetter.h"

#include <algorithm>

#include "engine/dotnet/Format.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Core::Localization {

namespace {
LocalizationService* Service() {
  if (!::Infrastructure::Services::Service::Has<LocalizationService>()) return nullptr;
  return ::Infrastructure::Services::Service::Get<LocalizationService>();
}

std::vector<Engine::FormatArg> Texts(const std::vector<LocalizationTextData>& list) {
  std::vector<Engine::FormatArg> args;
  args.reserve(list.size());
  for (const auto& entry : list) args.emplace_back(entry.Text);
  return args;
}

bool AnyDefault(const std::vector<LocalizationTextData>& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& t) { return t.GetDefaultStatus(); });
}
}  // namespace

OrvantaSpace::OrvantaLanguages CurrentLanguage() {
  LocalizationService* service = Service();
  return service ? service->CurrentLanguage() : OrvantaSpace::OrvantaLanguages::English;
}

const std::string& FormatFor(const std::string& format, const std::vector<FormatOverride>& overrides) {
  const auto language = CurrentLanguage();
  for (const auto& o : overrides)
    if (o.Languages == language) return o.Format;
  return format;
}

LocalizationTextData FormatObject::GetString() const {
  if (useSimple) return {TextToField, false};
  if (!LocalizationObject) return {};
  return LocalizationObject->TryGetLocalization(true);
}

void LocalizationTextSetter::TryFixFormat() {
  if (GetFormat().empty()) FixFormat();
}

LocalizationSetData LocalizationTextSetter::GetText(std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                                                    std::shared_ptr<Engine::Rendering::Material> material) {
  if (!LocalizationObject) return {};
  TryFixFormat();
  LocalizationTextData main = LocalizationObject->TryGetLocalization(true);
  std::vector<LocalizationTextData> inner;
  AddMoreToLocalizationTextFormat(inner);
  if (!inner.empty()) main.Text = Engine::FormatList(main.Text, Texts(inner));
  std::vector<LocalizationTextData> outer{main};
  AddMoreToFormat(outer);

  std::optional<FontData> font;
  if (LocalizationService* service = Service()) {
    if (AnyDefault(outer) || AnyDefault(inner))
      font = service->GetDefaultFont(fontAsset, material);
    else
      font = service->GetFont(fontAsset, material);
  } else {
    // Without the service every text renders with the field's own font.
    font = FontData(fontAsset, material);
  }
  return {Engine::FormatList(GetFormat(), Texts(outer)), font};
}

void LocalizationTextSetter::SetupText(Engine::UI::Text& textComponent) {
  GetText(textComponent.font(), textComponent.fontSharedMaterial()).Setup(textComponent, "");
}

void LocalizationTextFormatObjects::UpdateAtEditor() {
  for (size_t i = 0; i < AdditionalFormatObjects.size(); ++i) AdditionalFormatObjects[i].Index = static_cast<int>(i) + 1;
}

void LocalizationTextFormatObjects::AddMoreToFormat(std::vector<LocalizationTextData>& list) {
  for (const auto& o : AdditionalFormatObjects) list.push_back(o.GetString());
}

void LocalizationTextFormatObjects::FixFormat() {
  format = "{0}";
  for (size_t i = 0; i < AdditionalFormatObjects.size(); ++i) format += " {" + std::to_string(i + 1) + "}";
}

void LocalizationTextFormatToLocalizationText::UpdateAtEditor() {
  for (size_t i = 0; i < AdditionalFormatObjectsToText.size(); ++i) AdditionalFormatObjectsToText[i].Index = static_cast<int>(i);
}

void LocalizationTextFormatToLocalizationText::AddMoreToLocalizationTextFormat(std::vector<LocalizationTextData>& list) {
  for (const auto& o : AdditionalFormatObjectsToText) list.push_back(o.GetString());
}

void LocalizationTextFormatToLocalizationText::SetMoreToLocalizationTextFormat(const std::vector<std::string>& values) {
  AdditionalFormatObjectsToText.clear();
  for (const auto& v : values) AdditionalFormatObjectsToText.push_back(FormatObject{0, true, v, {}});
}

void LocalizationTextFormatToLocalizationText::SetMoreToLocalizationTextFormat(
    const std::vector<Engine::Ptr<Core::Localization::LocalizationObject>>& entries) {
  AdditionalFormatObjectsToText.clear();
  for (const auto& e : entries) AdditionalFormatObjectsToText.push_back(FormatObject{0, false, {}, e});
}

void SimpleFormatSet::AddMoreToFormat(std::vector<LocalizationTextData>& list) {
  for (const auto& text : objectsToAdd) list.push_back({text, false});
  objectsToAdd.clear();
}

namespace Helper::DataSetterToLocalizationTextFormat {

void SetDataToIndex(std::vector<FormatObject>& list, const std::string& text, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  list[index].useSimple = true;
  list[index].TextToField = text;
}

void SetDataToIndex(std::vector<FormatObject>& list, Engine::Ptr<LocalizationObject> entry, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  list[index].useSimple = false;
  list[index].LocalizationObject = std::move(entry);
}

}  // namespace Helper::DataSetterToLocalizationTextFormat

}  // namespace Core::Localization
