#include <gtest/gtest.h>

#include <string>

#include "AssetFixture.h"

using namespace Engine;
using namespace Engine::Assets;

namespace AssetsTest {
namespace {

class CatalogTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    AssetRegistry::AllowCatalogHost("cdn.example.com");
    AssetRegistry::RegisterShippedCatalog("catalog_local.json", {"local", {{"shipped", 0}}});
    AssetRegistry::RegisterRemoteCatalog("https://cdn.example.com/game/catalog.json",
                                         {"remote", {{"numbers", 500}}});
    RegisterNumbers("numbers", 1);
    RegisterNumbers("shipped", 2);
    RegisterNumbers("builtin-only", 3);
  }
};

TEST_F(CatalogTest, PathsOutsideShippedCatalogsAndAllowedHostsAreRefused) {
  const char* refused[] = {
      "",
      "/data/catalog.json",
      "file:///etc/passwd",
      "http://cdn.example.com/game/catalog.json",
      "https://evil.example.net/catalog.json",
      "https://cdn.example.com.evil.net/catalog.json",
      "https://cdn.example.com@evil.net/catalog.json",
      "https://cdn.example.com:80x/catalog.json",
      "https://cdn.example.com/game/../catalog.json",
      "https://cdn.example.com/game/%2e%2e/catalog.json",
      "https://cdn.example.com/game\\catalog.json",
      "https://cdn.example.com/game/catalog.json\nX-Injected: 1",
      "https://user:password@cdn.example.com/catalog.json",
      "https://cdn.example.com/game/my catalog.json",
      "https://cdn.example.com/game/\"catalog\".json",
      "https://cdn.example.com/game/<catalog>.json",
      "https://cdn.example.com/game/catalog.json%2",
      "https://cdn.example.com/game/cat\xc3\xa9log.json",
  };
  for (const char* path : refused) {
    std::string reason;
    EXPECT_FALSE(CheckCatalogPath(path, reason)) << path;
    EXPECT_FALSE(reason.empty()) << path;
  }
  const char* accepted[] = {"catalog_local.json", "https://CDN.example.com/game/catalog.json",
                            "https://cdn.example.com:443/game/catalog.json?v=3",
                            "https://cdn.example.com/game/my%20catalog~1.json"};
  for (const char* path : accepted) {
    std::string reason;
    EXPECT_TRUE(CheckCatalogPath(path, reason)) << path << ": " << reason;
  }
}

TEST_F(CatalogTest, ARefusedCatalogFailsWithALogLineThatKeepsNoSecrets) {
  auto refused = assets().LoadContentCatalogAsync("https://evil.example.net/catalog.json?token=s3cret");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
  EXPECT_FALSE(log.Contains("s3cret"));
  auto withCredentials = assets().LoadContentCatalogAsync("https://player:pa55word@cdn.example.com/catalog.json");
  EXPECT_FALSE(log.Contains("pa55word"));
  EXPECT_FALSE(log.Contains("player:"));
  EXPECT_EQ(CatalogPathForLog("https://u:p@cdn.example.com/a@b/c.json"), "https://cdn.example.com/a@b/c.json");
  Step();
  EXPECT_EQ(refused.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(withCredentials.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(assets().ResourceLocators().size(), 1u);
}

TEST_F(CatalogTest, ALoadedCatalogReplacesTheBuiltInOne) {
  // The start-up order: initialise, drop the built-in locator, load the remote catalog.
  auto init = assets().InitializeAsync();
  Step();
  ASSERT_EQ(init.Result(), assets().builtInLocator());
  assets().RemoveResourceLocator(init.Result());
  init.Release();
  auto catalog = assets().LoadContentCatalogAsync("https://cdn.example.com/game/catalog.json");
  Step();
  ASSERT_EQ(catalog.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(catalog.Result()->id(), "remote");

  auto size = assets().GetDownloadSizeAsync("numbers");
  auto builtinOnly = assets().LoadAssetAsync<Numbers>("builtin-only");
  Step();
  EXPECT_EQ(size.Result(), 500);
  EXPECT_EQ(builtinOnly.Status(), AsyncOperationStatus::Failed);

  // A shipped catalog is looked up before the earlier one.
  auto local = assets().LoadContentCatalogAsync("catalog_local.json");
  Step();
  auto shipped = assets().LoadAssetAsync<Numbers>("shipped");
  Step();
  EXPECT_EQ(shipped.Result()->value, 2);
  EXPECT_EQ(assets().ResourceLocators().front(), local.Result());
}

TEST_F(CatalogTest, RemoteCatalogFailures) {
  assets().FailLoads("https://cdn.example.com/game/catalog.json", 1);
  auto injected = assets().LoadContentCatalogAsync("https://cdn.example.com/game/catalog.json");
  auto absent = assets().LoadContentCatalogAsync("https://cdn.example.com/game/none.json");
  Step();
  EXPECT_EQ(injected.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(absent.Status(), AsyncOperationStatus::Failed);
  assets().SetOffline(true);
  auto offline = assets().LoadContentCatalogAsync("https://cdn.example.com/game/catalog.json");
  auto local = assets().LoadContentCatalogAsync("catalog_local.json");
  Step();
  EXPECT_EQ(offline.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(local.Status(), AsyncOperationStatus::Succeeded);
}

}  // namespace
}  // namespace AssetsTest
