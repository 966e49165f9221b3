// The burst's repertoire: one random action of a person at the program,
// chosen for what is on the screen (an open menu, a dialog on top, the frame
// with its bars, a floating toolbar), sent as real input and described in one
// line for the log. A press goes only where the program's own window (or its
// decoration, for the actions that mean it) is; keys go only while the
// program holds the focus, and never one the window manager takes for itself
// (but Alt+F4, which closes the program's window).
#pragma once

#include <string>

#include "tests/real_burst/Desktop.h"
#include "tests/real_burst/Scene.h"
#include "tests/real_burst/StepRandom.h"

namespace burst {

std::string SendRandomAction(Desktop& desktop, const Scene& scene, StepRandom& random);

}  // namespace burst
