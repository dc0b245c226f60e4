// Starts the program: one window, no arguments, no settings.
#include "app_shell.h"
#include "main_window.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool DisplayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!DisplayAvailable()) {
        std::fputs("pondrix: no display found; start it inside a desktop session or under xvfb-run\n", stderr);
        return 2;
    }
    pondrix::TAppShell app(argc, argv);
    return app.Run([](pondrix::THelpFile& help) { return std::make_unique<pondrix::TForm1>(help); });
}
