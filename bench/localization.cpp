// Cost of the shipped texts and HUD: resolving a localized binding (a key's text in the current
// language with the font that draws it) over the content's text table, in English and in Russian
// with the font cache warm; the merge of a served configuration's text rows into that table; and a
// frame in which ten HUD elements slide into a panel together.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentAssets.h"
#include "content/Localization.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Localization/Core/LocalizationService.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace {

using Core::Localization::LocalizationService;
using L = OrvantaSpace::OrvantaLanguages;

struct Texts {
  Texts() : world(std::make_unique<Engine::World>(Engine::WorldSettings{})) {
    Content::FillLocalizationService(service);
    locator.Init();
    locator.Register(&service);
    auto canvas = Engine::UI::CreateCanvas("Canvas");
    for (const auto& entry : service._localizationSettings->LocalizationObjects) {
      auto label = Engine::UI::CreateUIObject("Label", canvas->rectTransform())->AddComponent<Engine::UI::Text>();
      Core::Localization::LocalizationTextSetter binding;
      binding.LocalizationObject = entry;
      bindings.push_back(std::move(binding));
      labels.push_back(label);
    }
  }
  std::unique_ptr<Engine::World> world;
  LocalizationService service;
  Infrastructure::Services::ServiceLocator locator;
  std::vector<Core::Localization::LocalizationTextSetter> bindings;
  std::vector<Engine::Ptr<Engine::UI::Text>> labels;
};

void BM_ResolveBinding(benchmark::State& state) {
  Texts texts;
  texts.service.SetLanguages(state.range(0) == 0 ? L::English : L::Russian);
  for (size_t i = 0; i < texts.bindings.size(); ++i) texts.bindings[i].SetupText(*texts.labels[i]);  // warm the cache
  for (auto _ : state) {
    for (size_t i = 0; i < texts.bindings.size(); ++i) texts.bindings[i].SetupText(*texts.labels[i]);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.bindings.size()));
  state.SetLabel(state.range(0) == 0 ? "English" : "Russian");
}
BENCHMARK(BM_ResolveBinding)->Arg(0)->Arg(1);

// A served configuration's text rows merged into the shipped table at start: every shipped key
// once (its texts replaced), the rest new keys, each row with an English and a Russian text.
void BM_MergeServedTexts(benchmark::State& state) {
  Texts texts;
  const auto& shipped = texts.service._localizationSettings->LocalizationObjects;
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<OrvantaSpace::LocalizationData> rows(count);
  for (size_t i = 0; i < count; ++i) {
    rows[i].code = i < shipped.size() ? shipped[i]->Key() : "served_text_" + std::to_string(i);
    rows[i].en = "Served text " + std::to_string(i);
    rows[i].ru = "Текст " + std::to_string(i);
  }
  for (auto _ : state) {
    Core::Localization::LocalizationSettings settings;
    settings.LocalizationObjects = shipped;
    settings.Setup(rows);
    benchmark::DoNotOptimize(settings.LocalizationObjects.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeServedTexts)->Arg(100000)->Unit(benchmark::kMillisecond);

// Ten elements slide into one panel at once: every frame of the 0.3 s slide, then they slide out.
void BM_HudSlideFrame(benchmark::State& state) {
  Engine::World world{Engine::WorldSettings{}};
  auto canvas = Engine::UI::CreateCanvas("Canvas");
  auto panel = Engine::UI::CreateUIObject("Top_Right", canvas->rectTransform());
  panel->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  std::vector<Engine::Ptr<Core::UI::OnScreenUIPart>> parts;
  for (int i = 0; i < 10; ++i) {
    auto element = Engine::UI::CreateUIObject("Element", Engine::UI::RectOf(*panel));
    Engine::UI::RectOf(*element)->SetSizeDelta({120.0f, 80.0f});
    element->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(120.0f);
    parts.push_back(element->AddComponent<Core::UI::OnScreenUIPart>());
  }
  constexpr int kFrames = 18;  // 0.3 s at 60 frames a second
  int64_t frames = 0;
  bool in = true;
  for (auto _ : state) {
    for (auto& part : parts) in ? part->Show(0.3f) : part->Hide(0.3f);
    for (int f = 0; f < kFrames; ++f) world.Step();
    frames += kFrames;
    in = !in;
  }
  state.SetItemsProcessed(frames);  // frames per second
}
BENCHMARK(BM_HudSlideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
