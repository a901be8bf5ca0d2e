// The connectivity probe against a server on 127.0.0.1 started by the test.
#include "engine/services/Connectivity.h"

#include <dlfcn.h>

#include "engine/core/SceneObject.h"
#include "tests/engine/services/LocalHttpServer.h"
#include "tests/engine/services/ServicesTestSupport.h"

namespace {
using namespace engine;
using services_test::LocalHttpServer;
using services_test::Route;
using services_test::ServicesTest;
using services_test::WithoutHttpLibrary;

class Probe : public ServicesTest {};

TEST_F(Probe, AnAnsweringServerMeansOnlineDeliveredOnTheMainThread) {
    // A route lists status, body and redirect target. /moved sends the client on to "/" and /204
    // has no body, and both must count as online just like the plain page.
    LocalHttpServer server({{"/", Route{200, "hello"}}, {"/moved", Route{302, "", "/"}}, {"/204", Route{204, ""}}});
    for (const char* path : {"/", "/moved", "/204"}) {
        // This form of Check takes no address and uses the one in the settings, so it is set
        // before each call.
        services->settings().connectivityProbeAddress = server.Url(path);
        std::vector<ConnectivityResult> results;
        bool onMainThread = true;
        const auto mainThread = std::this_thread::get_id();
        // The callback refers to locals of this loop round, so the round has to wait for it with
        // RunUntil before they go out of scope.
        services->connectivity().Check(nullptr, [&](ConnectivityResult r) {
            onMainThread &= std::this_thread::get_id() == mainThread;
            results.push_back(r);
        });
        EXPECT_TRUE(results.empty()) << "never inside the call";
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); })) << path;
        // Extra frames give a second delivery the chance to show up in results.
        rt->RunFrames(3);
        EXPECT_EQ(results, std::vector<ConnectivityResult>{ConnectivityResult::Online}) << path;
        EXPECT_TRUE(onMainThread);
    }
    EXPECT_EQ(Log::Count("Connectivity: Online"), 3);
    EXPECT_STREQ(ToString(ConnectivityResult::Online), "Online");
}

TEST_F(Probe, NoAnswerMeansNoInternet) {
    // /slow holds its answer back for 3000 ms, well past the 0.5 s timeout passed to Check below.
    // The -1 leaves Content-Length at the body's true size.
    LocalHttpServer server({{"/error", Route{503, "down"}}, {"/slow", Route{200, "late", "", -1, 3000}}});
    struct Case {
        const char* what;
        std::string address;
    } cases[] = {
        {"nothing listening", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/"},
        {"an error status", server.Url("/error")},
        {"slower than the timeout", server.Url("/slow")},
        {"not an http address", "file:///etc/hosts"},
    };
    for (auto& c : cases) {
        std::vector<ConnectivityResult> results;
        services->connectivity().Check(c.address, 0.5, nullptr, [&](ConnectivityResult r) { results.push_back(r); });
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); })) << c.what;
        EXPECT_EQ(results, std::vector<ConnectivityResult>{ConnectivityResult::NoInternet}) << c.what;
    }
    EXPECT_STREQ(ToString(ConnectivityResult::NoInternet), "NoInternet");
    // Runs after all the failed probes, so an error text that quotes the server's address is
    // caught too.
    for (auto& e : Log::Entries()) EXPECT_EQ(e.text.find("127.0.0.1"), std::string::npos) << "address logged: " << e.text;
}

TEST_F(Probe, WithoutTheHttpLibraryEveryProbeSaysNoInternetAndOneWarningSaysWhy) {
    LocalHttpServer server({{"/", Route{200, "hello"}}});
    // The library is missing for as long as this object lives. The server is up all the same, so a
    // request count of 0 shows that nothing was sent.
    WithoutHttpLibrary missing;
    std::vector<ConnectivityResult> results;
    // Each check is finished before the next starts, so the second one begins after the first has
    // had its chance to warn.
    for (int i = 0; i < 2; ++i) {
        services->connectivity().Check(server.Url("/"), 2, nullptr, [&](ConnectivityResult r) { results.push_back(r); });
        ASSERT_TRUE(RunUntil([&] { return results.size() == size_t(i + 1); })) << "check " << i;
    }
    EXPECT_EQ(results, std::vector<ConnectivityResult>(2, ConnectivityResult::NoInternet));
    EXPECT_EQ(server.requests(), 0);
    int warnings = 0;
    for (auto& e : Log::Entries())
        if (e.level == LogLevel::Warning && e.text.find(WithoutHttpLibrary::kFile) != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << "the missing library is named once, not at every request";
}

// The library is opened by the first request that may go out, not by the services.
TEST_F(Probe, OpensTheHttpLibraryOnlyForARequest) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process and never loads
    // it. Such a handle still adds a reference, which dlclose gives back.
    auto loaded = [] {
        void* handle = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
        if (handle) dlclose(handle);
        return handle != nullptr;
    };
    // Loaded libraries belong to the whole process, not to one test, so the check for "not loaded"
    // below means nothing once another test has made a request.
    if (loaded()) GTEST_SKIP() << "an earlier test of this process opened it";
    LocalHttpServer server({{"/", Route{200, "hello"}}});
    std::vector<ConnectivityResult> results;
    auto check = [&](const std::string& address) {
        services->connectivity().Check(address, 2, nullptr, [&](ConnectivityResult r) { results.push_back(r); });
        return RunUntil([&] { return !results.empty(); });
    };
    ASSERT_TRUE(check("file:///etc/hosts"));
    EXPECT_FALSE(loaded()) << "an address that is never fetched needs no library";
    // check waits for a list that is not empty; with the old result left in, it would return at
    // once.
    results.clear();
    ASSERT_TRUE(check(server.Url("/")));
    EXPECT_EQ(results, std::vector<ConnectivityResult>{ConnectivityResult::Online});
    EXPECT_TRUE(loaded());
}

TEST_F(Probe, TheResultIsDroppedWhenItsOwnerIsGone) {
    LocalHttpServer server({{"/", Route{200, "hello"}}});
    SceneObject* owner = CreateObject("CheckOnline");
    int calls = 0;
    services->connectivity().Check(server.Url("/"), 2, owner, [&](ConnectivityResult) { ++calls; });
    // The owner goes before any frame has run, so the result cannot have been delivered yet.
    // Waiting for the log line then proves that the probe did finish, and that zero calls means
    // dropped and not merely late.
    DestroyNow(owner);
    ASSERT_TRUE(RunUntil([&] { return Log::Contains("Connectivity: Online"); }));
    rt->RunFrames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Probe, StoppingTheServicesJoinsAProbeInFlight) {
    LocalHttpServer server({{"/slow", Route{200, "late", "", -1, 3000}}});
    // The 3 s stall and the 5 s timeout both lie far beyond the single frame below, so the request
    // is still open when the runtime goes.
    services->connectivity().Check(server.Url("/slow"), 5, nullptr, [](ConnectivityResult) {});
    rt->StepFrame();
    rt.reset();  // must cancel the request and join its thread, not wait for the timeout
    // A cancelled probe has no outcome, so neither result may be logged.
    EXPECT_EQ(Log::Count("Connectivity: NoInternet") + Log::Count("Connectivity: Online"), 0);
}
}  // namespace
