// The shipped tutorial screens and guide line: each provider's template builds its window with the
// parts the window works with, and the guide line is in the main service queue with its line.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Content.h"
#include "content/Services.h"
#include "content/TutorialScreens.h"
#include "content/UI.h"
#include "engine/core/Template.h"
#include "engine/render/Renderer.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/Tutorial/DragToMoveTutorialUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

namespace P = Core::UI::Providers;

class TutorialScreensContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::RegisterAll();
  }
  template <class T>
  static T* InBootQueue() {
    for (const auto& provider : Content::BootUIProviders())
      if (auto* found = dynamic_cast<T*>(provider.get())) return found;
    return nullptr;
  }
};

TEST_F(TutorialScreensContentTest, EachScreenIsFoundWithItsParts) {
  P::TutorialUnmaskUIProvider unmask;
  Content::FillTutorialUnmaskUIProvider(unmask);
  auto overlay = Engine::Instantiate<Core::UI::TutorialUnmaskUI>(unmask.prefab);
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->content && overlay->background && overlay->mask && overlay->unmaskGroup && overlay->target &&
              overlay->hand && overlay->extraPrefabParent);
  EXPECT_FALSE(overlay->content->gameObject()->activeSelf()) << "hidden until its appear animation";

  auto* tutorial = InBootQueue<P::TutorialUIProvider>();
  ASSERT_NE(tutorial, nullptr);
  auto hint = Engine::Instantiate<Core::TaskSystem::DragToMoveTutorialUI>(tutorial->dragToMoveTutorialUIPrefab);
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->content && hint->tutorialHand);
  EXPECT_GE(hint->movePoints.size(), 2u);
  EXPECT_FALSE(hint->config.disablePlayerInput) << "the player drags under it";

  auto* steps = InBootQueue<P::StepsTutorialUIProvider>();
  ASSERT_NE(steps, nullptr);
  auto window = Engine::Instantiate<Core::UI::StepsTutorialUI>(steps->stepsTutorialUIProviderPrefab);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->content && window->cardParrent && window->downInfoParrent);
  auto* chain = InBootQueue<P::UIChainProvider>();
  ASSERT_NE(chain, nullptr);
  EXPECT_NE(std::find(chain->allUIChainProviders_Editor.begin(), chain->allUIChainProviders_Editor.end(),
                      Engine::Ptr<Engine::DataAsset>(steps)),
            chain->allUIChainProviders_Editor.end())
      << "the steps window waits its turn in the popup chain";
}

TEST_F(TutorialScreensContentTest, TheGuideLineIsInTheMainQueueWithItsLine) {
  auto& queue = Content::ServiceLocatorAsset().initializationQueueServices;
  Infrastructure::Services::PathRenderer* renderer = &Content::PathRendererAsset();
  const bool listed = std::any_of(queue.begin(), queue.end(), [&](const auto& part) {
    return !part->isAddressableService && part->service.get() == static_cast<Infrastructure::Services::IService*>(renderer);
  });
  EXPECT_TRUE(listed);
  auto line = Engine::Instantiate(renderer->lineRenderPrefab);
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->GetComponent<Engine::LineRenderer>());
}

}  // namespace
