#pragma once
// A piggy-bank window with every part its animation moves (cart, pig, golden pig, four coins, a
// shadow, the bars, counters and timer panel), its three buttons and a bought overlay of three
// pig stages with its two counters; and a bank of chosen money and target.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUIAnimation.h"
#include "game/Helpers/Timer/TimerWithUI.h"

namespace TestSupport {

inline void SetBank(Core::PiggyBank::PiggyBankController& bank, uint64_t current, uint64_t target, uint64_t gems = 100) {
  bank.localSaveData.isGenerated = true;
  bank.localSaveData.currentPiggyBankCapacity = current;
  bank.localSaveData.targetPiggyBankCapacity = target;
  bank.localSaveData.generatedGemReward = gems;
}

inline Engine::Template PiggyBankWindowTemplate() {
  return Engine::UI::UITemplate("PiggyBankUI", [](Engine::GameObject& root) {
    using Engine::UI::CreateUIObject;
    auto window = root.AddComponent<Core::UI::PiggyBank::PiggyBankUI>();
    auto anim = root.AddComponent<Core::UI::PiggyBank::PiggyBankUIAnimation>();
    auto content = CreateUIObject("Content", root.transform());
    anim->content = content->AddComponent<Engine::UI::CanvasGroup>();
    auto* body = content->transform();
    anim->cartBG = Engine::UI::RectOf(*CreateUIObject("Cart", body));
    anim->pigImage = CreateUIObject("Pig", body)->AddComponent<Engine::UI::Image>();
    anim->goldPigImage = CreateUIObject("GoldPig", body)->AddComponent<Engine::UI::UITransitionEffect>();
    anim->goldPigRays = CreateUIObject("Rays", body);
    anim->gemCountText = CreateUIObject("Gems", body)->AddComponent<Engine::UI::Text>();
    for (int i = 0; i < 4; ++i) anim->moneyPile.push_back(Engine::UI::RectOf(*CreateUIObject("Coin", body)));
    anim->shadows = {CreateUIObject("Shadow", body)->AddComponent<Engine::UI::Image>()};
    anim->progressBarRed = CreateUIObject("Red", body)->AddComponent<Engine::UI::Image>();
    auto clear = anim->progressBarRed->color();
    clear.a = 0.0f;
    anim->progressBarRed->SetColor(clear);
    anim->progressBarPanel = Engine::UI::RectOf(*CreateUIObject("Progress", body));
    anim->progressBarFill = CreateUIObject("Fill", body)->AddComponent<Engine::UI::Image>();
    anim->progressBarCounter = CreateUIObject("Counter", body)->AddComponent<Engine::UI::Text>();
    anim->progressBarMaxCounter = CreateUIObject("Max", body)->AddComponent<Engine::UI::Text>();
    anim->timerPanel = Engine::UI::RectOf(*CreateUIObject("TimerPanel", body));
    auto timer = CreateUIObject("Timer", body)->AddComponent<Core::Helpers::TimerWithUI>();
    timer->timerText = timer->gameObject()->AddComponent<Engine::UI::Text>();
    anim->timerWithUI = {timer};
    window->getButton = CreateUIObject("Get", body)->AddComponent<Engine::UI::Button>();
    window->buyButton = CreateUIObject("Buy", body)->AddComponent<Engine::UI::Button>();
    window->closeButton = CreateUIObject("Close", body)->AddComponent<Engine::UI::Button>();
    window->priceText = CreateUIObject("Price", body)->AddComponent<Engine::UI::Text>();
    window->config.disablePlayerInput = true;
    content->SetActive(false);

    auto overlayGo = CreateUIObject("Bought", root.transform());
    auto overlay = overlayGo->AddComponent<Core::UI::PiggyBank::PiggyBankBoughtUI>();
    auto overlayContent = CreateUIObject("Content", overlayGo->transform());
    overlay->content = overlayContent->AddComponent<Engine::UI::CanvasGroup>();
    overlay->content->SetAlpha(0.0f);
    overlay->piggyImage = CreateUIObject("Pig", overlayContent->transform())->AddComponent<Engine::UI::Image>();
    overlay->clickCatcher = CreateUIObject("Catcher", overlayContent->transform())->AddComponent<Engine::UI::Button>();
    for (const char* stage : {"stage_0", "stage_1", "stage_2"})
      overlay->piggyStages.push_back({Engine::Rendering::Sprite::Create(stage, Engine::Rect()), {}});
    for (auto* counter : {&overlay->moneyUI, &overlay->gemUI}) {
      *counter = CreateUIObject("Counter", overlayContent->transform())->AddComponent<Core::UI::PiggyBank_CurrencyUI>();
      (*counter)->valueText = (*counter)->gameObject()->AddComponent<Engine::UI::Text>();
    }
    overlayContent->SetActive(false);
    window->piggyBankBoughtUI = overlay;
  });
}

}  // namespace TestSupport
