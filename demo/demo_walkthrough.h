// The headless run: a user's session with the demo, driven with real
// window messages (clicks, drags, keys) while the application answers the
// control's notifications as it does for a person at the screen. A
// screenshot follows each interaction.
#ifndef BRXTREE_DEMO_WALKTHROUGH_H
#define BRXTREE_DEMO_WALKTHROUGH_H

#include <string>

// Writes the screenshots into dir; returns the number of interactions
// that did not have the expected effect, or of files not written.
int runWalkthrough(const std::string &dir);

#endif
