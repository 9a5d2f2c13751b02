// The configurations the demo shows: each is one tree control, filled and
// set up with the control's messages as an application would.
#ifndef BRXTREE_DEMO_SCENES_H
#define BRXTREE_DEMO_SCENES_H

#include <windows.h>

#include "demo_bitmaps.h"

enum SceneKind { SCENE_TREE, SCENE_COLUMNS, SCENE_MULTIPLE, SCENE_3D, SCENE_COUNT };

struct SceneInfo {
    const char *name;      // file name of its screenshot
    const char *caption;   // shown above it
};

const SceneInfo &sceneInfo(int kind);

// Creates and fills the control of one configuration at bounds in parent.
HWND createScene(int kind, HWND parent, const RECT &bounds, const DemoBitmaps &bitmaps, HFONT font);

// The application's answer to the codes the control sends: a click on an
// expand/collapse button or the keypad '+'/'-' (code 33), and a double
// click on a text or Enter (code 45), expand or collapse the caret item.
// Returns a short description of what it did, or null.
const char *actOnNotification(HWND tree, int code);

#endif
