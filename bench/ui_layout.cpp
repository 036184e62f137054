// Cost of a full layout pass over a 500-element user-interface tree: a scrolling column of 50 rows,
// each a horizontal group of an icon, a label and seven sized cells, under a size fitter.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

RectTransform* BuildTree(int rows) {
  auto canvas = CreateCanvas("Canvas");
  auto content = CreateUIObject("Content", canvas->rectTransform());
  RectTransform* contentRect = RectOf(*content);
  contentRect->SetPivot({0.5f, 1.0f});
  contentRect->SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
  auto column = content->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetChildForceExpandHeight(false);
  content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int r = 0; r < rows; ++r) {
    auto row = CreateUIObject("Row", contentRect);
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 4, 4});
    group->SetSpacing(6);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto icon = CreateUIObject("Icon", RectOf(*row));
    icon->AddComponent<Image>();
    icon->AddComponent<LayoutElement>()->SetPreferredWidth(64);
    auto label = CreateUIObject("Label", RectOf(*row));
    label->AddComponent<Text>()->SetText("Row <color=#FFD700>" + std::to_string(r) + "</color> reward");
    for (int c = 0; c < 7; ++c) {
      auto cell = CreateUIObject("Cell", RectOf(*row));
      auto e = cell->AddComponent<LayoutElement>();
      e->SetPreferredWidth(40);
      e->SetPreferredHeight(40);
    }
  }
  return contentRect;
}

void BM_FullLayoutPass(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  World world;
  RectTransform* root = BuildTree(static_cast<int>(state.range(0)) / 10);
  world.Step();
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FullLayoutPass)->Arg(500);

// A frame whose layout phase rebuilds the tree because one label changed.
void BM_FrameWithDirtyLabel(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  World world;
  RectTransform* root = BuildTree(static_cast<int>(state.range(0)) / 10);
  world.Step();
  auto label = root->GetChild(0)->gameObject()->GetComponentInChildren<Text>();
  int n = 0;
  for (auto _ : state) {
    label->SetText(std::to_string(++n));
    world.Step();
  }
}
BENCHMARK(BM_FrameWithDirtyLabel)->Arg(500);

}  // namespace
