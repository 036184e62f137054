#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <thread>

#include "engine/data/Files.h"
#include "engine/net/Http.h"
#include "engine/net/LoopbackServer.h"

namespace {

using Engine::Net::HttpClient;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::LoopbackServer;

class Http : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Route("/info", [](const LoopbackServer::Request&) {
      return LoopbackServer::Reply{200, R"({"ts_int":1700000000})"};
    });
    server.Route("/configs/version/game/1.2", [](const LoopbackServer::Request& r) {
      if (r.Header("Authorization") != "Bearer tok") return LoopbackServer::Reply{401, "no"};
      return LoopbackServer::Reply{200, R"({"url":"next"})"};
    });
    server.Route("/slow", [](const LoopbackServer::Request&) {
      LoopbackServer::Reply r{200, "late"};
      r.delaySeconds = 5;
      return r;
    });
    server.Route("/page.html", [](const LoopbackServer::Request& r) {
      if (r.Header("If-Modified-Since") == "Wed, 21 Oct 2015 07:28:00 GMT") return LoopbackServer::Reply{304, ""};
      LoopbackServer::Reply reply{200, "<html>page</html>", "text/html"};
      reply.headers.push_back({"Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT"});
      return reply;
    });
    server.Route("/error", [](const LoopbackServer::Request&) { return LoopbackServer::Reply{500, "{garbage"}; });
    ASSERT_TRUE(server.Start());
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // Polls like the frame loop until the response arrives (bounded by the requests' own time-outs).
  HttpResponse Fetch(HttpRequest req) {
    bool done = false;
    HttpResponse got;
    HttpClient::Instance().Get(std::move(req), [&](const HttpResponse& r) {
      got = r;
      done = true;
    });
    EXPECT_FALSE(done);  // never inside the request call
    for (int frame = 0; frame < 2000 && !done; ++frame) {
      HttpClient::Instance().Poll();
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(done);
    return got;
  }

  LoopbackServer server;
};

TEST_F(Http, StatusBodyAndHeaders) {
  const HttpResponse r = Fetch({server.BaseUrl() + "/info"});
  EXPECT_TRUE(r.completed);
  EXPECT_TRUE(r.IsSuccess());
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"ts_int":1700000000})");
  EXPECT_EQ(r.Header("content-type").value_or(""), "application/json");
  const HttpResponse missing = Fetch({server.BaseUrl() + "/nothing"});
  EXPECT_TRUE(missing.completed);
  EXPECT_EQ(missing.status, 404);
  const HttpResponse error = Fetch({server.BaseUrl() + "/error"});
  EXPECT_EQ(error.status, 500);
  EXPECT_EQ(error.body, "{garbage");
}

// A dynamic answer is sent as it is, even to a client that takes Brotli: compressing a large
// configuration at Brotli's highest quality took longer than the game waits for it.
TEST_F(Http, AnswersAreSentUncompressed) {
  std::string big = "{\"rows\":[";
  for (int i = 0; i < 20000; ++i) big += "{\"code\":\"key_" + std::to_string(i) + "\",\"en\":\"text\"},";
  big += "{}]}";
  server.Route("/big", [big](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, big}; });
  for (const char* accepted : {"br", "gzip, deflate, br"}) {
    SCOPED_TRACE(accepted);
    HttpRequest req{server.BaseUrl() + "/big"};
    req.headers.push_back({"Accept-Encoding", accepted});
    const HttpResponse r = Fetch(req);
    EXPECT_EQ(r.status, 200);
    EXPECT_FALSE(r.Header("Content-Encoding")) << *r.Header("Content-Encoding");
    EXPECT_EQ(r.Header("Content-Length").value_or(""), std::to_string(big.size()));
    EXPECT_EQ(r.body, big);
  }
}

// Log lines name a request by its endpoint: no query (ids), fragment or credentials.
TEST(HttpEndpoint, TheAddressWithoutQueryFragmentOrCredentials) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1:8080/configs/version/g/1.0?request_id=1&device_id=abc", "http://127.0.0.1:8080/configs/version/g/1.0"},
      {"https://user:secret@config.example.com/full#part", "https://config.example.com/full"},
      {"https://config.example.com?x=@y", "https://config.example.com"},
      {"https://a.example/p@q/r", "https://a.example/p@q/r"},
      {"no-scheme/path?q", "no-scheme/path"},
      {"", ""},
  };
  for (const auto& [url, endpoint] : cases) EXPECT_EQ(Engine::Net::EndpointOf(url), endpoint) << url;
}

TEST_F(Http, BearerHeaderIsSent) {
  HttpRequest req{server.BaseUrl() + "/configs/version/game/1.2?request_id=1&device_id=d"};
  req.headers.push_back({"Authorization", "Bearer tok"});
  const HttpResponse r = Fetch(req);
  EXPECT_EQ(r.status, 200);
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().Header("Authorization"), "Bearer tok");
  EXPECT_EQ(requests.back().query, "request_id=1&device_id=d");
}

TEST_F(Http, HeaderInjectionIsRefused) {
  const std::pair<std::string, std::string> bad[] = {
      {"Authorization", "Bearer tok\r\nX-Evil: 1"},
      {"X Evil", "tok"},
      {"X-Evil:", "tok"},
      {"", "tok"},
      {"X-\xc3\xa9", "tok"},
      {"X-(Evil)", "tok"},
  };
  for (const auto& header : bad) {
    HttpRequest req{server.BaseUrl() + "/info"};
    req.headers.push_back(header);
    const HttpResponse r = Fetch(req);
    EXPECT_FALSE(r.completed) << header.first;
    EXPECT_EQ(r.error.find("tok"), std::string::npos);  // the value is never echoed
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Http, TimeOutEndsASlowAnswer) {
  HttpRequest req{server.BaseUrl() + "/slow"};
  req.timeoutSeconds = 0.3;
  const HttpResponse r = Fetch(req);
  EXPECT_FALSE(r.completed);
  EXPECT_FALSE(r.error.empty());
  const HttpResponse blocking = HttpClient::GetBlocking(req);
  EXPECT_FALSE(blocking.completed);
}

TEST_F(Http, ConditionalDownloadToFile) {
  const std::string dir = (std::filesystem::temp_directory_path() / ("bt_net_" + std::to_string(::getpid()))).string();
  const std::string path = dir + "/parts/page.html";
  HttpRequest req{server.BaseUrl() + "/page.html"};
  req.downloadPath = path;
  const HttpResponse first = Fetch(req);
  ASSERT_TRUE(first.IsSuccess());
  EXPECT_TRUE(first.savedToFile);
  EXPECT_EQ(Engine::Files::ReadAllText(path).value_or(""), "<html>page</html>");
  const std::string stamp = first.Header("Last-Modified").value_or("");
  EXPECT_EQ(stamp, "Wed, 21 Oct 2015 07:28:00 GMT");

  req.ifModifiedSince = stamp;
  const HttpResponse second = Fetch(req);
  EXPECT_TRUE(second.completed);
  EXPECT_EQ(second.status, 304);
  EXPECT_FALSE(second.savedToFile);
  EXPECT_EQ(Engine::Files::ReadAllText(path).value_or(""), "<html>page</html>");

  // An error answer does not replace the cached file.
  HttpRequest bad{server.BaseUrl() + "/error"};
  bad.downloadPath = path;
  EXPECT_EQ(Fetch(bad).status, 500);
  EXPECT_EQ(Engine::Files::ReadAllText(path).value_or(""), "<html>page</html>");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST_F(Http, BlockingFormAndUnreachableNetwork) {
  const HttpResponse r = HttpClient::GetBlocking({server.BaseUrl() + "/info"});
  EXPECT_EQ(r.status, 200);
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  EXPECT_EQ(Engine::Net::Network::internetReachability(), Engine::Net::NetworkReachability::NotReachable);
  const HttpResponse offline = Fetch({server.BaseUrl() + "/info"});
  EXPECT_FALSE(offline.completed);
  EXPECT_FALSE(HttpClient::GetBlocking({server.BaseUrl() + "/info"}).completed);
  EXPECT_TRUE(server.Requests().size() == 1u);
}

TEST_F(Http, CancelledRequestNeverCallsBack) {
  bool called = false;
  const uint64_t id = HttpClient::Instance().Get({server.BaseUrl() + "/info"}, [&](const HttpResponse&) { called = true; });
  HttpClient::Instance().Cancel(id);
  // A second request finishing shows the first had its chance.
  Fetch({server.BaseUrl() + "/info"});
  HttpClient::Instance().Poll();
  EXPECT_FALSE(called);
}

TEST_F(Http, RefusedConnectionReportsAnError) {
  LoopbackServer closed;
  ASSERT_TRUE(closed.Start());
  const std::string url = closed.BaseUrl() + "/info";
  closed.Stop();
  const HttpResponse r = Fetch({url});
  EXPECT_FALSE(r.completed);
  EXPECT_FALSE(r.error.empty());
}

}  // namespace

namespace {

TEST(HttpSystem, FrameLoopDeliversAwaitableResults) {
  LoopbackServer server;
  server.Route("/info", [](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "ok"}; });
  ASSERT_TRUE(server.Start());
  Engine::World world;
  world.System<Engine::Net::HttpSystem>();
  auto op = HttpClient::Instance().GetAsync({server.BaseUrl() + "/info"});
  EXPECT_FALSE(op->IsDone());
  for (int frame = 0; frame < 2000 && !op->IsDone(); ++frame) {
    world.Step();
    if (!op->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(op->IsDone());
  EXPECT_EQ(op->response.body, "ok");
}

}  // namespace
