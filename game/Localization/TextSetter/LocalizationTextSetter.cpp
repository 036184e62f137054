#include "game/Localization/TextSetter/LocalizationTextSetter.h"

#include "engine/dotnet/Format.h"

namespace Core::Localization {

void LocalizationTextSetter::TryFixFormat() {
  if (GetFormat().empty()) FixFormat();
}

static std::vector<Engine::FormatArg> Texts(const std::vector<LocalizationTextData>& list) {
  std::vector<Engine::FormatArg> args;
  args.reserve(list.size());
  for (const auto& entry : list) args.emplace_back(entry.Text);
  return args;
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
  // Until fonts per language exist, every language renders with the field's own font.
  return {Engine::FormatList(GetFormat(), Texts(outer)), Core::Localization::FontData(fontAsset, material)};
}

}  // namespace Core::Localization
