#include "game/Core/UI/RvBoosts/RvRewardPopup.h"

#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI {

Engine::UI::RectTransform* RvRewardPopup::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void RvRewardPopup::ManualAwake() {
  if (applyButton) applyButton->onClick.AddListener(this, &RvRewardPopup::ApplyButton_OnClick);
  if (gemApplyButton) gemApplyButton->onClick.AddListener(this, &RvRewardPopup::GemApplyButton_OnClick);
  if (closeButton) closeButton->onClick.AddListener(this, &RvRewardPopup::CloseButton_OnClick);
  if (content) content->SetActive(false);
}

void RvRewardPopup::DrawAmounts(Engine::UI::Text* amountText, Engine::UI::Text* bonusText, Engine::GameObject* bonusPanel,
                                const std::string& bonusFormat) const {
  if (amountText) amountText->SetText(SimpleTypeExtentions::FormatToBigNumber(moneyAmount));
  if (bonusPanel) bonusPanel->SetActive(bonusMoneyAmount != 0);
  if (bonusMoneyAmount != 0 && bonusText)
    bonusText->SetText(Engine::Format(bonusFormat, SimpleTypeExtentions::FormatToBigNumber(bonusMoneyAmount)));
}

}  // namespace Core::UI
