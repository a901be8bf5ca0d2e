// The hidden web view against a server on 127.0.0.1 started by the test: progress
// reaches 1 only after a real load, failures say so, the cache is named by hash.
#include "engine/services/WebView.h"

#include <regex>

#include "engine/core/SceneObject.h"
#include "tests/engine/services/LocalHttpServer.h"
#include "tests/engine/services/ServicesTestSupport.h"

namespace {
using namespace engine;
using services_test::LocalHttpServer;
using services_test::ReadFile;
using services_test::Route;
using services_test::ServicesTest;
using services_test::WithoutHttpLibrary;
namespace fs = std::filesystem;

// Records everything one web view reports.
struct Recorder {
    // Reports are kept in arrival order, which lets a test check the first, the last and the rise
    // between them.
    std::vector<float> progress;
    std::vector<std::string> loaded, failed;
    // The callbacks capture this recorder by address, so it must stay in place and alive for as
    // long as the view may still report.
    void Listen(WebView& view) {
        view.OnProgress.Add([this](float p) { progress.push_back(p); });
        view.OnLoaded.Add([this](const std::string& url) { loaded.push_back(url); });
        view.OnFailed.Add([this](const std::string& url, const std::string&) { failed.push_back(url); });
    }
    // True after either outcome, so a wait ends on an unexpected failure too, and the checks after
    // it show what went wrong instead of running into the time limit.
    bool Done() const { return !loaded.empty() || !failed.empty(); }
};

class WebViews : public ServicesTest {
protected:
    WebView& MakeView() { return *CreateObject("WebViewObject")->AddComponent<WebView>(); }
    // With an error code passed in, a cache folder that does not exist yet gives an empty list
    // instead of an exception. The order of the names is unspecified, so compare whole lists only
    // when at most one file is expected.
    std::vector<std::string> CacheFiles() {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(WebView::CacheFolder(), ec)) names.push_back(e.path().filename().string());
        return names;
    }
};

// Follows one good load from the call to the stored file: no report inside LoadUrl, then 0, rising
// values, and 1 as the last report together with the Loaded state.
TEST_F(WebViews, ProgressReachesOneOnlyOnceThePageIsStored) {
    std::string page(300 * 1024, 'p');
    // Six characters replace six, so the page keeps its full 307200 bytes.
    page.replace(0, 6, "<html>");
    LocalHttpServer server({{"/game", Route{200, page}}});
    WebView& view = MakeView();
    Recorder r;
    r.Listen(view);
    const std::string url = server.Url("/game");
    view.LoadUrl(url);
    EXPECT_TRUE(r.progress.empty()) << "reports come at frame starts, never inside the call";
    EXPECT_EQ(view.state(), WebView::State::Loading);
    ASSERT_TRUE(RunUntil([&] { return r.Done(); }));

    EXPECT_EQ(r.loaded, std::vector<std::string>{url});
    EXPECT_TRUE(r.failed.empty());
    // Needed before front() and back(): the start and the end must be two separate reports.
    ASSERT_GE(r.progress.size(), 2u);
    EXPECT_EQ(r.progress.front(), 0.0f);
    EXPECT_EQ(r.progress.back(), 1.0f);
    // The loop stops one short of the last entry, so a 1 reported early, or reported twice, fails
    // here.
    for (size_t i = 0; i + 1 < r.progress.size(); ++i) {
        EXPECT_LT(r.progress[i], 1.0f) << "report " << i;
        EXPECT_LE(r.progress[i], r.progress[i + 1]) << "progress only rises";
    }
    EXPECT_EQ(view.state(), WebView::State::Loaded);
    EXPECT_EQ(view.progress(), 1.0f);
    EXPECT_EQ(view.cachedFile(), WebView::CacheFolder() + "/" + WebView::CacheFileName(url));
    EXPECT_EQ(ReadFile(view.cachedFile()), page);
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{WebView::CacheFileName(url)}) << "no part files left";
    for (auto& e : Log::Entries()) EXPECT_EQ(e.text.find("127.0.0.1"), std::string::npos) << "address logged: " << e.text;
}

// Each case gets its own view and recorder, and must end in one failure report carrying the
// address as it was given, an error text, no cached file and no progress of 1.
TEST_F(WebViews, AFailedLoadReportsFailureNeverSuccess) {
    LocalHttpServer server({
        {"/missing", Route{404, "gone"}},
        {"/error", Route{500, "oops"}},
        {"/cut", Route{200, "only part of it", "", 100000}},
        {"/loop", Route{302, "", "/loop"}},
        {"/slow", Route{200, "late", "", -1, 3000}},
    });
    struct Case {
        const char* what;
        std::string url;
    } cases[] = {
        {"not found", server.Url("/missing")},
        {"server error", server.Url("/error")},
        {"connection closed mid-page", server.Url("/cut")},
        {"endless redirects", server.Url("/loop")},
        {"too slow for the timeout", server.Url("/slow")},
        {"nothing listening", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/"},
        {"a file address", "file:///etc/passwd"},
        {"another scheme", "ftp://127.0.0.1/x"},
        {"an empty address", ""},
    };
    for (auto& c : cases) {
        WebView& view = MakeView();
        // Short enough that the slow route misses it, and far below the ten seconds RunUntil
        // allows, so the view gives up before the test does.
        view.timeoutSeconds = 0.5f;
        Recorder r;
        r.Listen(view);
        view.LoadUrl(c.url);
        ASSERT_TRUE(RunUntil([&] { return r.Done(); })) << c.what;
        EXPECT_EQ(r.failed, std::vector<std::string>{c.url}) << c.what;
        EXPECT_TRUE(r.loaded.empty()) << c.what;
        for (float p : r.progress) EXPECT_LT(p, 1.0f) << c.what;
        EXPECT_EQ(view.state(), WebView::State::Failed) << c.what;
        EXPECT_FALSE(view.error().empty()) << c.what;
        EXPECT_TRUE(view.cachedFile().empty()) << c.what;
    }
    EXPECT_TRUE(CacheFiles().empty()) << "a failed load stores nothing";
    // One request each for the missing, failing, cut and slow pages and at most six for the loop,
    // which makes ten. The remaining cases never reach this server.
    EXPECT_LE(server.requests(), 1 + 1 + 1 + 6 + 1) << "redirects stop at the limit";
}

TEST_F(WebViews, WithoutTheHttpLibraryALoadFailsAndSaysWhy) {
    LocalHttpServer server({{"/game", Route{200, "<html>"}}});
    // Declared after the server and before the load: the library name is swapped while this object
    // lives, and its destructor sets it back even if an assertion leaves the test early.
    WithoutHttpLibrary missing;
    WebView& view = MakeView();
    Recorder r;
    r.Listen(view);
    view.LoadUrl(server.Url("/game"));
    ASSERT_TRUE(RunUntil([&] { return r.Done(); }));
    EXPECT_EQ(r.failed, std::vector<std::string>{server.Url("/game")});
    EXPECT_EQ(view.state(), WebView::State::Failed);
    EXPECT_EQ(view.error(), "the HTTP library is not available");
    EXPECT_TRUE(CacheFiles().empty());
    // The server is up and would have answered, so zero requests shows the failure came before a
    // connection was tried.
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(WebViews, FollowsAFewRedirectsToThePage) {
    LocalHttpServer server({{"/old", Route{301, "", "/new"}}, {"/new", Route{200, "moved here"}}});
    WebView& view = MakeView();
    Recorder r;
    r.Listen(view);
    view.LoadUrl(server.Url("/old"));
    ASSERT_TRUE(RunUntil([&] { return r.Done(); }));
    ASSERT_EQ(r.loaded.size(), 1u);
    EXPECT_EQ(ReadFile(view.cachedFile()), "moved here");
    // The server saw the old path first and the new one second, each once, so the view followed
    // the redirect itself and did not ask twice.
    EXPECT_EQ(server.paths(), (std::vector<std::string>{"/old", "/new"}));
}

TEST_F(WebViews, ANewLoadReplacesTheOneBefore) {
    LocalHttpServer server({{"/slow", Route{200, "first", "", -1, 1500}}, {"/fast", Route{200, "second"}}});
    WebView& view = MakeView();
    Recorder r;
    r.Listen(view);
    view.LoadUrl(server.Url("/slow"));
    // Background jobs start at a frame start, so this frame gets the slow load under way; without
    // it the test would replace a load that had not begun.
    rt->StepFrame();
    view.LoadUrl(server.Url("/fast"));
    ASSERT_TRUE(RunUntil([&] { return r.Done(); }));
    EXPECT_EQ(r.loaded, std::vector<std::string>{server.Url("/fast")});
    // Further frames give a late report from the first load the chance to show up before the
    // counts are checked again.
    rt->RunFrames(30);
    EXPECT_EQ(r.loaded.size(), 1u) << "the replaced load never reports";
    EXPECT_TRUE(r.failed.empty());
    EXPECT_EQ(ReadFile(view.cachedFile()), "second");
}

// The callbacks write to a local counter, so a report delivered after the view is gone would be
// seen as a non-zero count.
TEST_F(WebViews, DestroyingTheViewMidLoadCancelsIt) {
    LocalHttpServer server({{"/slow", Route{200, "late", "", -1, 2000}}});
    SceneObject* holder = CreateObject("WebViewObject");
    WebView& view = *holder->AddComponent<WebView>();
    int reports = 0;
    view.OnLoaded.Add([&](const std::string&) { ++reports; });
    view.OnFailed.Add([&](const std::string&, const std::string&) { ++reports; });
    view.LoadUrl(server.Url("/slow"));
    rt->StepFrame();
    DestroyNow(holder);
    // Destroying the view does not end its job on the spot. Frames have to run until the workers
    // have joined it, and the few frames after that would deliver a report left waiting.
    ASSERT_TRUE(RunUntil([&] { return services->workers().Running() == 0; }));
    rt->RunFrames(5);
    EXPECT_EQ(reports, 0);
}

TEST_F(WebViews, CacheNamesComeFromAHashOfTheAddress) {
    // The whole name must match: 32 lowercase hex digits and the extension. Slashes, dots and
    // percent signs of an address therefore cannot get into the file path.
    const std::regex hexName("[0-9a-f]{32}\\.html");
    const char* addresses[] = {"https://example.com/a", "https://example.com/b", "http://x/../../etc/passwd",
                               "https://example.com/a?x=/..%2f", ""};
    // A set drops duplicates, so its size equals the number of addresses only if no two of them
    // share a name.
    std::set<std::string> names;
    for (const char* a : addresses) {
        std::string name = WebView::CacheFileName(a);
        EXPECT_TRUE(std::regex_match(name, hexName)) << a << " -> " << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size(addresses));
    // The name depends on the address alone, so loading the same page twice leads to the same
    // file.
    EXPECT_EQ(WebView::CacheFileName("https://example.com/a"), WebView::CacheFileName("https://example.com/a"));
    EXPECT_EQ(WebView::CacheFolder(), dir + "/webcache");
}
}  // namespace
