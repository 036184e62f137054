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
  ASSERT_TRUE(Engine::Files::WriteAllText(CachedAds(Samples::kBannerPage), "<html>kept</html>"));
  EXPECT_TRUE(Load(Samples::kBannerPage, false).completed);
  const auto requests = RequestsOf(Samples::kBannerPage);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Header("If-Modified-Since"), "");
  EXPECT_EQ(requests[1].Header("If-Modified-Since"), Samples::kLastModified);
  EXPECT_EQ(Engine::Files::ReadAllText(CachedAds(Samples::kBannerPage)).value_or(""), "<html>kept</html>");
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
      ASSERT_TRUE(Engine::Files::WriteAllText(CachedAds(c.path), "<html>old copy</html>"));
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

// A cached file that does not read as what its name says (emptied, or other bytes) is dropped and
// fetched again whole, with a line: a stamp or the cache itself never keeps it.
TEST_F(DownloadCache, ADamagedCachedFileIsDroppedAndFetchedAgain) {
  const std::string picture = Samples::Files()[5].body;
  const struct {
    const char* name;
    const char* path;
    bool useCache;
    std::string damaged;
    const char* line;
  } cases[] = {
      {"an emptied part page", Samples::kBannerPage, false, "", "should be a page, and it is empty"},
      {"a part page of other bytes", Samples::kFullscreenPage, false, std::string("\xff\xfe\0garbage", 10),
       "should be a page, and it is not one"},
      {"a part page of plain words", Samples::kBannerPage, false, "garbage", "should be a page, and it is not one"},
      {"an emptied video", Samples::kVideoCity, true, "", "should be a video, and it is empty"},
      {"a video of other bytes", Samples::kVideoFarm, true, "garbage bytes", "should be a video, and it is not one"},
      {"a playable of other bytes", Samples::kPlayable, true, "\x01\x02", "should be a page, and it is not one"},
      {"an emptied picture", Samples::kWidePicture, true, "", "should be a picture, and it is empty"},
      {"a picture cut short", Samples::kWidePicture, true, picture.substr(0, picture.size() / 2),
       "should be a picture, and it does not decode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(cache);
    const auto good = [&] {
      for (const auto& f : Samples::Files())
        if (f.path == c.path) return f.body;
      return std::string();
    }();
    ASSERT_TRUE(Load(c.path, c.useCache).completed);
    ASSERT_TRUE(Engine::Files::WriteAllText(CachedAds(c.path), c.damaged));
    log.Clear();
    const size_t asked = RequestsOf(c.path).size();
    EXPECT_TRUE(Load(c.path, c.useCache).completed);
    EXPECT_EQ(Engine::Files::ReadAllText(CachedAds(c.path)).value_or("(none)"), good);
    const auto requests = RequestsOf(c.path);
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_EQ(requests.back().Header("If-Modified-Since"), "") << "the whole file is asked for";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.line)) << c.line;
  }
  // A sound cached copy stays, and is still revalidated by its stamp.
  log.Clear();
  EXPECT_TRUE(Load(Samples::kWidePicture, true).completed);
  EXPECT_TRUE(Load(Samples::kBannerPage, false).completed);
  EXPECT_TRUE(Load(Samples::kBannerPage, false).completed);
  EXPECT_EQ(RequestsOf(Samples::kBannerPage).back().Header("If-Modified-Since"), Samples::kLastModified);
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "Promotion cache"));
}

// The cache follows no link out of its folder: a link in place of a file or a folder is removed
// (what it points at is left alone) and the file fetched again into the folder itself.
TEST_F(DownloadCache, ALinkInTheCacheIsRemovedAndNeverFollowed) {
  const std::filesystem::path outside = cache.string() + "_outside";
  std::filesystem::create_directories(outside / "pages");
  const std::string secret = "<html>another file</html>";
  ASSERT_TRUE(Engine::Files::WriteAllText((outside / "pages/banner.html").string(), secret));
  ASSERT_TRUE(Engine::Files::WriteAllText((outside / "picture.png").string(), Samples::Files()[6].body));
  const struct {
    const char* name;
    const char* path;
    bool useCache;
    std::filesystem::path link;  // below the module's folder
    std::filesystem::path target;
  } cases[] = {
      {"a page", Samples::kBannerPage, false, "pages/banner.html", outside / "pages/banner.html"},
      {"a folder", Samples::kBannerPage, false, "pages", outside / "pages"},
      {"the module's folder", Samples::kBannerPage, false, "", outside},
      {"a picture", Samples::kWidePicture, true, "pictures/tycoon_wide.png", outside / "picture.png"},
  };
  const std::filesystem::path folder = cache / "crosspromo_ads";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(cache);
    const std::filesystem::path at = c.link.empty() ? folder : folder / c.link;
    std::filesystem::create_directories(at.parent_path());
    std::filesystem::create_symlink(c.target, at);
    EXPECT_FALSE(CrossPromoAdsIO::IsFileExists(c.path)) << "a file reached through a link is not in the cache";
    log.Clear();
    EXPECT_TRUE(Load(c.path, c.useCache).completed);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is reached through a link"));
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(at)));
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(CachedAds(c.path))));
    EXPECT_TRUE(CrossPromoAdsIO::IsFileExists(c.path));
    EXPECT_EQ(Engine::Files::ReadAllText((outside / "pages/banner.html").string()).value_or(""), secret);
    EXPECT_TRUE(std::filesystem::exists(outside / "picture.png"));
  }
  // A picture reached through a link is never read.
  std::filesystem::remove_all(cache);
  const std::filesystem::path linked = cache / "crosspromo_placements/pictures/linked.png";
  std::filesystem::create_directories(linked.parent_path());
  std::filesystem::create_symlink(outside / "picture.png", linked);
  EXPECT_FALSE(CrossPromoPlacementsIO::LoadSprite("pictures/linked.png"));
  std::filesystem::remove_all(outside);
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
