// The configurations the demo shows: each is one tree control, filled and
// set up with the control's messages as an application would.
#ifndef BRXTREE_DEMO_SCENES_H
#define BRXTREE_DEMO_SCENES_H

#include <windows.h>

#include <vector>

#include "brxtree.hpp"
#include "demo_bitmaps.h"
#include "demo_sorting.h"

enum SceneKind { SCENE_TREE, SCENE_COLUMNS, SCENE_MULTIPLE, SCENE_3D, SCENE_COUNT };

struct SceneInfo {
    const char *name;      // file name of its screenshot
    const char *caption;   // shown above it
};

const SceneInfo &sceneInfo(int kind);

// A column of a configuration, with the order that a press on its title
// sorts by (null: the control's own text order).
struct SceneColumn {
    const char *title;
    int width;
    DWORD format;
    TextOrder order;
};

// The columns of a configuration; empty for the one-column trees.
const std::vector<SceneColumn> &sceneColumns(int kind);

// Creates and fills the control of one configuration at bounds in parent;
// a null tree when it cannot be created.
brxtree::Tree createScene(int kind, HWND parent, const RECT &bounds, const DemoBitmaps &bitmaps, HFONT font);

#endif
