/*
 * Checks the application-wide services around a Runtime: the quit notice components get as the
 * runtime goes away, the filter on links handed to the URL opener, and the quit request and frame
 * rate that a new runtime resets. The opener and the log echo outlast a single call, so the link
 * test puts them back.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {
// Counts the quits it hears, and checks the scene is still whole when it does.
class QuitListener final : public Component {
public:
    // Static, because the component is gone with its runtime by the time the test reads the
    // results.
    static inline int heard = 0;
    static inline bool sawPartner = false;
    void OnApplicationQuit() override {
        ++heard;
        sawPartner = SceneObject::Find("Partner") != nullptr;
    }
};
}  // namespace

TEST(Application, QuittingTellsActiveComponentsBeforeAnythingIsDestroyed) {
    QuitListener::heard = 0;
    {
        Runtime rt;
        CreateObject("Listener")->AddComponent<QuitListener>();
        CreateObject("Partner");
        SceneObject* sleeping = CreateObject("Sleeping");
        sleeping->AddComponent<QuitListener>();
        // Inactive at shutdown, so this listener is not told; otherwise heard would reach 2.
        sleeping->SetActive(false);
        rt.RunFrames(1);
        EXPECT_EQ(QuitListener::heard, 0) << "nothing is heard while the app runs";
    }
    // Leaving the block destroyed the runtime, and that is what sent the quit; RunFrames alone
    // sent none.
    EXPECT_EQ(QuitListener::heard, 1) << "only the active object's component";
    EXPECT_TRUE(QuitListener::sawPartner);
}

TEST(Application, OpensOnlyWebMailAndStoreLinks) {
    Runtime rt;
    Log::SetEcho(false);
    std::vector<std::string> opened;
    // Stands in for the platform's opener, recording each URL so that nothing is really launched.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The scheme is matched without regard to case. A line break is refused even after https, and
    // so is an address with no scheme.
    struct Case { const char* url; bool opens; } cases[] = {
        {"https://example.org/app", true}, {"HTTP://example.org", true}, {"mailto:team@example.org", true},
        {"market://details?id=com.example", true}, {"itms-apps://itunes.apple.com/app/id1", true},
        {"", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"https://example.org/\nrm -rf /", false}, {"example.org", false},
    };
    for (auto c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    // Five cases are accepted, so a refused URL never reached the opener.
    EXPECT_EQ(opened.size(), 5u);
    // The lambda refers to the local list, so it must be removed before that list goes out of
    // scope.
    Application::SetUrlOpener(nullptr);
    Log::SetEcho(true);
}

TEST(Application, QuitIsARequestThatANewRuntimeClears) {
    {
        Runtime rt;
        Application::Quit();
        EXPECT_TRUE(Application::QuitRequested());
        Application::SetTargetFrameRate(30);
        EXPECT_NEAR(rt.VirtualFrameSeconds(), 1.0 / 30, 1e-12);
    }
    Runtime fresh;
    EXPECT_FALSE(Application::QuitRequested());
    // With the target back at -1, a virtual frame lasts 1/60 s again instead of the 1/30 s set
    // above.
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_NEAR(fresh.VirtualFrameSeconds(), 1.0 / 60, 1e-12);
}
