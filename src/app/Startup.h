#pragma once

#include <functional>

namespace halvard::app {

// Starts the program: the application object, the two database files, the main window with its
// menu bar, then the documents given at start; runs until the main window closes. `onShown`,
// when given, runs once the main window has first been painted.
int RunApplication(int argc, char** argv, const std::function<void()>& onShown = {});

}  // namespace halvard::app
