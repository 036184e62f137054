// Cost of a full layout pass over a 500-element user-interface tree: a scrolling column of 50 rows,
// each a horizontal group of an icon, a label and seven sized cells, under a size fitter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// A screen of ten panels, each its own layout root (a column of five rows), 500 elements in all.
std::vector<RectTransform*> BuildPanels(int elements) {
  auto canvas = CreateCanvas("Canvas");
  std::vector<RectTransform*> panels;
  const int rowsPerPanel = 5;
  const int panelCount = elements / (rowsPerPanel * 10);
  for (int p = 0; p < panelCount; ++p) {
    auto panel = CreateUIObject("Panel", canvas->rectTransform());
    RectTransform* rect = RectOf(*panel);
    rect->SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    auto column = panel->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildForceExpandHeight(false);
    panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < rowsPerPanel; ++r) {
      auto row = CreateUIObject("Row", rect);
      auto group = row->AddComponent<HorizontalLayoutGroup>();
      group->SetSpacing(6);
      group->SetChildForceExpandWidth(false);
      auto label = CreateUIObject("Label", RectOf(*row));
      label->AddComponent<Text>()->SetText("Row " + std::to_string(r));
      for (int c = 0; c < 8; ++c) {
        auto cell = CreateUIObject("Cell", RectOf(*row));
        auto e = cell->AddComponent<LayoutElement>();
        e->SetPreferredWidth(40);
        e->SetPreferredHeight(40);
      }
    }
    panels.push_back(rect);
  }
  return panels;
}

// A frame after one label of one panel changed: only that panel should lay out again.
void BM_FrameWithDirtyLabel(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  World world;
  auto panels = BuildPanels(static_cast<int>(state.range(0)));
  world.Step();
  auto label = panels.front()->GetChild(0)->gameObject()->GetComponentInChildren<Text>();
  int n = 0;
  for (auto _ : state) {
    label->SetText(std::to_string(++n));
    world.Step();
  }
}
BENCHMARK(BM_FrameWithDirtyLabel)->Arg(500);

// The peer figure: a frame plus a rebuild of just the panel holding the label.
void BM_RebuildOneLayoutRoot(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  World world;
  auto panels = BuildPanels(static_cast<int>(state.range(0)));
  world.Step();
  for (auto _ : state) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(panels.front());
    world.Step();
  }
}
BENCHMARK(BM_RebuildOneLayoutRoot)->Arg(500);

}  // namespace
