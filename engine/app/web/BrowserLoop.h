#pragma once
// The browser's main loop: the page's animation frame calls the app's frame function,
// one frame per callback, until the run's limit or a quit; then the app shuts down
// and the page hears the exit code (Module.onAppExit). The page also hears when the
// first frame has been drawn (Module.onFirstFrame). Outside links open in a new tab.
//
//   static engine::App app(options, funfair::RegisterAllScenes);
//   return engine::RunInBrowser(app);  // returns at once; frames follow
namespace engine {

class App;

// Initialises the app and hands its frames to the browser. Returns the exit code of a
// run that ends before its first frame (e.g. --dump-prefs), else 0; the app must
// outlive the page's frames (give it static storage).
int RunInBrowser(App& app);

// Tells the page that the run ended with this exit code (Module.onAppExit); returns it.
int ReportExitToPage(int code);

}  // namespace engine
