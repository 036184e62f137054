#pragma once
// A manager offer window with every part its entrance moves: card, portrait place, ribbon and
// information line, the temporary hire's button with its three faces, item place and time, the
// purchase button with shine, magnet, pose and particles, close and price.
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerFreeGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIAPGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"

namespace TestSupport {

inline void BuildManagerOfferWindow(Engine::GameObject& root) {
  using Engine::UI::CreateUIObject;
  namespace M = Core::UI::Managers;
  auto rect = [](const char* name, Engine::Transform* parent) {
    return Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*CreateUIObject(name, parent)));
  };
  auto window = root.AddComponent<M::ManagerOfferUI>();
  auto content = CreateUIObject("Content", root.transform());
  window->content = content->AddComponent<Engine::UI::CanvasGroup>();
  auto at = content->transform();
  window->managerCartBG = CreateUIObject("Card", at)->transform();
  window->managerImageParrent = CreateUIObject("Portrait", at)->transform();
  window->redLineBG = CreateUIObject("Ribbon", at)->transform();
  window->infoText = CreateUIObject("Info", at)->AddComponent<Engine::UI::Text>();
  window->infoText->SetText("Hire a manager!");
  window->priceText = CreateUIObject("Price", at)->AddComponent<Engine::UI::Text>();
  window->priceText->SetText("...");
  auto close = CreateUIObject("Close", at);
  Engine::UI::RectOf(*close)->SetAnchoredPosition({300.0f, 400.0f});
  close->AddComponent<Engine::UI::Image>();
  window->closeButton = close->AddComponent<Engine::UI::Button>();

  auto free = CreateUIObject("GetButton", at)->AddComponent<M::ManagerFreeGetButton>();
  free->getButton = free->gameObject()->AddComponent<Engine::UI::Button>();
  free->freeGetButton = CreateUIObject("FreeFace", free->transform())->AddComponent<Engine::UI::Image>();
  free->rvGetButton = CreateUIObject("VideoFace", free->transform())->AddComponent<Engine::UI::Image>();
  free->itemGetButton = CreateUIObject("ItemFace", free->transform())->AddComponent<Engine::UI::Image>();
  free->iconParent = CreateUIObject("ItemPlace", free->transform())->transform();
  free->workTimeText = CreateUIObject("Time", free->transform())->AddComponent<Engine::UI::Text>();
  free->centerPosition = rect("FreeCenter", at);
  free->myPosition = rect("FreeRest", at);
  free->myPosition->SetAnchoredPosition({-150.0f, -300.0f});
  window->freeGetButton = free;

  auto buy = CreateUIObject("PurchaseButton", at)->AddComponent<M::ManagerIAPGetButton>();
  buy->getButton = buy->gameObject()->AddComponent<Engine::UI::Button>();
  buy->shinyBG = CreateUIObject("Shine", buy->transform())->AddComponent<Engine::UI::UIShiny>();
  buy->magnetRectTransform = rect("Magnet", buy->transform());
  buy->magnetRectTransform->SetAnchoredPosition({40.0f, 10.0f});
  buy->magnetActionPos = rect("MagnetPose", buy->transform());
  buy->magnetActionPos->SetAnchoredPosition({60.0f, 40.0f});
  buy->magnetActionPos->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  buy->attractionMoneyParticle = CreateUIObject("Money", buy->transform())->AddComponent<Engine::ParticleSystem>();
  buy->centerPosition = rect("BuyCenter", at);
  buy->myPosition = rect("BuyRest", at);
  buy->myPosition->SetAnchoredPosition({150.0f, -300.0f});
  window->iapGetButton = buy;
}

}  // namespace TestSupport
