// The burst's mouse and keyboard, through the X server (xdotool, by the
// XTEST extension). Each call is one xdotool run: a press, the moves and the
// release of one drag go together, and whatever happens, no button or
// modifier stays held once a call returns.
#pragma once

#include <string>

#include "tests/real_burst/Desktop.h"

namespace burst {

void MovePointer(Point to);
// Button 1 (left), 2 (middle) or 3 (right), pressed `count` times in a row.
void Click(Point at, int button = 1, int count = 1);
// Press at `from`, `steps` even moves to `to` (one step: a jump), release.
void Drag(Point from, Point to, int steps, int button = 1);
// Buttons 4 and 5: the wheel turned away from or towards the user.
void Wheel(Point at, bool away, int notches);
// One key or chord in xdotool's names: "ctrl+s", "F10", "alt", "Escape".
void Key(const std::string& chord);
// Text typed key by key, `delay` milliseconds apart (a person's pace lets
// completers and file lists catch up between keys).
void Type(const std::string& text, int delay = 25);
// Lets go of every button and modifier (after a run that may have been cut
// short).
void ReleaseEverything();

}  // namespace burst
