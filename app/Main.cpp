// funfair: the arcade hub. See README.md for the command line.
#include "app/Catalogue.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"

int main(int argc, char** argv) {
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    engine::App app(parsed.options, funfair::RegisterAllScenes);
    return app.Run();
}
