#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeViewFactory.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::BusinessIncome {

Engine::UI::RectTransform* BusinessIncomeUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessIncomeUI::Initialize(const std::vector<::Core::Businesses::BusinessData*>& businesses, uint64_t totalIncomePerHour) {
  if (scrollRect && scrollRect->viewport) viewPortRect = scrollRect->viewport->rect();
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if (*it) Engine::Object::Destroy((*it)->gameObject());
  views.clear();
  BusinessIncomeViewFactory factory(viewPrefab);
  Engine::Transform* parent = layoutGroup ? layoutGroup->transform() : transform();
  for (auto* business : businesses)
    if (auto view = factory.Create(business, parent)) views.push_back(view);
  SetTotalIncome(totalIncomePerHour);
  if (closeButton && !close_) close_ = closeButton->onClick.AddListener([this] { CloseButton_OnClick(); }, this);
  if (scrollRect && !scroll_) scroll_ = scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { UpdateViewsVisibility(); }, this);
}

void BusinessIncomeUI::SetTotalIncome(uint64_t total) {
  if (totalIncomeText) totalIncomeText->SetText(Engine::Format(totalIncomeTextFormat, total));
}

void BusinessIncomeUI::Show() {
  if (content) ::Extensions::Show(*content, 0.4f);
  if (!layoutGroup) {
    UpdateViewsVisibility();
    return;
  }
  Engine::Ptr<BusinessIncomeUI> self(this);
  // The layout is computed once per opening and then frozen.
  ::Extensions::RebuildWithDisable(*layoutGroup, [self] {
    if (!self) return;
    if (self->contentSizeFitter) self->contentSizeFitter->SetEnabled(false);
    self->UpdateViewsVisibility();
  });
}

void BusinessIncomeUI::UpdateViewsVisibility() {
  if (!scrollRect || !scrollRect->viewport) return;
  // The viewport as laid out now: the one read when the rows were made predates the window's layout.
  viewPortRect = scrollRect->viewport->rect();
  for (auto& view : views) {
    if (!view) continue;
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(view->transform());
    if (!rect) continue;
    view->gameObject()->SetActive(::Extensions::Contains(viewPortRect, *scrollRect->viewport, *rect));
  }
}

void BusinessIncomeUI::Hide(std::function<void()> callback) {
  if (!content) {
    if (callback) callback();
    return;
  }
  ::Extensions::Hide(*content, std::move(callback), 0.3f, 0.1f);
}

void BusinessIncomeUI::CloseButton_OnClick() {
  Providers::BusinessIncomeUIProvider::Hide();
  Engine::Haptics::Medium();
  ::Audio::AudioExtensions::Play(clickSounds);
}

void BusinessIncomeUI::OnDestroy() {
  if (closeButton) closeButton->onClick.RemoveListener(close_);
  if (scrollRect) scrollRect->onValueChanged.RemoveListener(scroll_);
}

}  // namespace Core::UI::BusinessIncome
