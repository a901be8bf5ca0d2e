// funfair in a browser page: the page passes the command line (see web/page.js), the
// browser's animation frame drives the frames.
#include "app/Catalogue.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/web/BrowserLoop.h"

int main(int argc, char** argv) {
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(argc, argv);
    if (parsed.exitCode) return engine::ReportExitToPage(*parsed.exitCode);
    // Outlives main: the frames run after main has returned to the browser.
    static engine::App app(parsed.options, funfair::RegisterAllScenes);
    return engine::RunInBrowser(app);
}
