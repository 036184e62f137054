#include "game/Core/Businesses/SpendAreaData.h"

#include "engine/dotnet/Format.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::Businesses {

void SpendAreaData::UpdateEditorValues() {
  editorCost = GetEditorCost();
  editorMoneyCasePercent = GetPercent();
}

std::string SpendAreaData::GetEditorCost() const { return ::SimpleTypeExtentions::FormatToBigNumber(openCost); }

std::string SpendAreaData::GetPercent() const { return Engine::Text::ToString(moneyCasePercent * 100.0f) + "%"; }

}  // namespace Core::Businesses
