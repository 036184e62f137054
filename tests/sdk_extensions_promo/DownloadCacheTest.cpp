#include <gtest/gtest.h>

#include "engine/data/PreferenceStore.h"
#include "PromoFixture.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsIO.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsIO.h"

namespace Promo {
namespace {

using Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsIO;
using Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsIO;
namespace Cache = Kestrow::OrvantaExternals::PromotionCache;

struct Host : Engine::Component {};

struct Outcome {
  bool completed = false;
  bool failed = false;
};

class DownloadCache : public PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    CrossPromoAdsIO::SetEndpoint(Endpoint());
    host = Engine::GameObject::Create("host")->AddComponent<Host>();
  }
  Outcome Load(const std::string& path, bool useCache) {
    auto outcome = std::make_shared<Outcome>();
    host->StartCoroutine(CrossPromoAdsIO::LoadFile(
        path, useCache, [outcome] { outcome->completed = true; }, [outcome] { outcome->failed = true; }));
    PlayUntil([&] { return outcome->completed || outcome->failed; }, 60.0);
    return *outcome;
  }
  std::string CachedAds(const std::string& path) const { return Cached("crosspromo_ads", path); }
  static std::string Stamp(const std::string& path) {
    return Engine::PlayerPrefs::GetString(std::string("crosspromo_ads_lastModified_") + path);
  }
  Engine::Ptr<Host> host;
};

TEST_F(DownloadCache, AFirstDownloadIsWrittenBelowItsSubfolderWithItsStamp) {
  const Outcome outcome = Load(Samples::kVideoCity, true);
  EXPECT_TRUE(outcome.completed);
  EXPECT_FALSE(outcome.failed);
  const auto written = Engine::Files::ReadAllText(CachedAds(Samples::kVideoCity));
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, Samples::Files()[2].body);
  EXPECT_EQ(Stamp(Samples::kVideoCity), Samples::kLastModified);
  EXPECT_EQ(CrossPromoAdsIO::GetTemporaryCacheAssetPath(Samples::kVideoCity), CachedAds(Samples::kVideoCity));
  EXPECT_TRUE(CrossPromoAdsIO::IsFileExists(Samples::kVideoCity));
}

TEST_F(DownloadCache, ACachedMediumCompletesWithoutARequest) {
  ASSERT_TRUE(Load(Samples::kVideoCity, true).completed);
  EXPECT_TRUE(Load(Samples::kVideoCity, true).completed);
  EXPECT_EQ(RequestsOf(Samples::kVideoCity).size(), 1u);
}

TEST_F(DownloadCache, APartPageIsRevalidatedAndA304KeepsTheCachedCopy) {
  ASSERT_TRUE(Load(Samples::kBannerPage, false).completed);
  ASSERT_TRUE(Engine::Files::WriteAllText(CachedAds(Samples::kBannerPage), "kept"));
  EXPECT_TRUE(Load(Samples::kBannerPage, false).completed);
  const auto requests = RequestsOf(Samples::kBannerPage);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Header("If-Modified-Since"), "");
  EXPECT_EQ(requests[1].Header("If-Modified-Since"), Samples::kLastModified);
  EXPECT_EQ(Engine::Files::ReadAllText(CachedAds(Samples::kBannerPage)).value_or(""), "kept");
}

TEST_F(DownloadCache, AServerThatIsDownServesTheCachedPartPageOnly) {
  struct Case {
    const char* name;
    const char* path;
    bool useCache;
    bool cachedBefore;
    bool completes;
  };
  const Case cases[] = {
      {"part page with a cached copy", Samples::kBannerPage, false, true, true},
      {"part page without a copy", Samples::kFullscreenPage, false, false, false},
      {"medium not cached", Samples::kVideoFarm, true, false, false},
  };
  server.Stop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.cachedBefore) {
      ASSERT_TRUE(Engine::Files::WriteAllText(CachedAds(c.path), "old copy"));
    }
    const Outcome outcome = Load(c.path, c.useCache);
    EXPECT_EQ(outcome.completed, c.completes);
    EXPECT_EQ(outcome.failed, !c.completes);
  }
}

TEST_F(DownloadCache, WithoutLastModifiedTheNextRevalidationSendsNoStamp) {
  server.Stop();
  Engine::Net::LoopbackServer plain;
  plain.RouteFile("/promo/pages/plain.html", "<html></html>", "", "text/html");
  ASSERT_TRUE(plain.Start());
  CrossPromoAdsIO::SetEndpoint(plain.BaseUrl() + "/promo");
  ASSERT_TRUE(Load("pages/plain.html", false).completed);
  EXPECT_TRUE(Engine::Files::Exists(CachedAds("pages/plain.html")));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("crosspromo_ads_lastModified_pages/plain.html"));
  ASSERT_TRUE(Load("pages/plain.html", false).completed);
  const auto requests = plain.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].Header("If-Modified-Since"), "");
}

TEST_F(DownloadCache, APathFromTheRootOrThroughDotDotIsNeverRequestedOrWritten) {
  for (const char* path : {"/etc/passwd", "../outside.html", "videos/../../outside.mp4", "pages/..", ""}) {
    SCOPED_TRACE(path);
    const Outcome outcome = Load(path, true);
    EXPECT_TRUE(outcome.failed);
    EXPECT_FALSE(outcome.completed);
    EXPECT_FALSE(CrossPromoAdsIO::IsFileExists(path));
    EXPECT_EQ(CrossPromoAdsIO::GetTemporaryCacheAssetPath(path), "");
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(std::filesystem::exists(cache / "outside.html"));
}

TEST_F(DownloadCache, AFileThatVanishedIsFetchedAgainInsteadOfAnswered304) {
  ASSERT_TRUE(Load(Samples::kFullscreenPage, false).completed);
  // The platform emptied its cache folder; the stamp stayed in the preference store.
  std::filesystem::remove_all(cache);
  ASSERT_TRUE(Load(Samples::kFullscreenPage, false).completed);
  const auto requests = RequestsOf(Samples::kFullscreenPage);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].Header("If-Modified-Since"), "");
  EXPECT_TRUE(Engine::Files::Exists(CachedAds(Samples::kFullscreenPage)));
}

TEST_F(DownloadCache, AServerThatNeverAnswersFailsAtTheTimeOut) {
  server.Route("/promo/videos/slow.mp4", [](const Engine::Net::LoopbackServer::Request&) {
    Engine::Net::LoopbackServer::Reply reply;
    reply.body = "late";
    reply.delaySeconds = 20.0;
    return reply;
  });
  Cache::requestTimeoutSeconds = 0.3;
  const auto started = std::chrono::steady_clock::now();
  const Outcome outcome = Load("videos/slow.mp4", true);
  EXPECT_TRUE(outcome.failed);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_FALSE(CrossPromoAdsIO::IsFileExists("videos/slow.mp4"));
}

TEST_F(DownloadCache, AnEndpointThatIsNeitherHttpsNorLoopbackIsNeverAsked) {
  for (const char* endpoint : {"http://promo.example.invalid", "ftp://127.0.0.1/promo", "http://127.0.0.1:1@example.invalid"}) {
    SCOPED_TRACE(endpoint);
    CrossPromoAdsIO::SetEndpoint(endpoint);
    EXPECT_TRUE(Load(Samples::kVideoCity, true).failed);
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DownloadCache, EachModuleKeepsItsOwnFolderAndStamps) {
  CrossPromoPlacementsIO::SetEndpoint(Endpoint());
  auto done = std::make_shared<bool>(false);
  host->StartCoroutine(CrossPromoPlacementsIO::LoadFile(Samples::kWidePicture, true, [done] { *done = true; }, nullptr));
  ASSERT_TRUE(PlayUntil([&] { return *done; }, 30.0));
  EXPECT_TRUE(Engine::Files::Exists(Cached("crosspromo_placements", Samples::kWidePicture)));
  EXPECT_FALSE(CrossPromoAdsIO::IsFileExists(Samples::kWidePicture));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string("crosspromo_placements_lastModified_") + Samples::kWidePicture),
            Samples::kLastModified);
  const auto sprite = CrossPromoPlacementsIO::LoadSprite(Samples::kWidePicture);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture->width(), 100);
  EXPECT_EQ(sprite->texture->height(), 20);
  EXPECT_EQ(sprite->rect.width, 100.0f);
  EXPECT_EQ(sprite->pivot, Engine::Vector2(0.5f, 0.5f));
}

TEST_F(DownloadCache, APictureThatDoesNotDecodeGivesNoSprite) {
  ASSERT_TRUE(Engine::Files::WriteAllText(Cached("crosspromo_placements", "pictures/broken.png"), "\x89PNG not really"));
  EXPECT_FALSE(CrossPromoPlacementsIO::LoadSprite("pictures/broken.png"));
  EXPECT_FALSE(CrossPromoPlacementsIO::LoadSprite("pictures/missing.png"));
}

}  // namespace
}  // namespace Promo
