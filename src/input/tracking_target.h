// The item a held pointer points at while the selection or a drag is
// tracked, and the vertical auto-scroll that runs while the pointer lies
// outside the fully visible rows.
#ifndef BRXTREE_TRACKING_TARGET_H
#define BRXTREE_TRACKING_TARGET_H

#include "frame/tree_control.h"

struct TrackingTarget {
    int  item;
    bool pastEnd;   // the pointer lies beyond the last shown item
};

// For client y: above the list area the top item, with the upward
// auto-scroll started; over a fully visible row that row's item (the last
// shown item below the items), with the auto-scroll stopped; over the
// partly visible last row or below the list area the item after the last
// fully visible row (at most the last shown item), with the downward
// auto-scroll started.
TrackingTarget trackingTarget(TreeControl *tc, int y);

#endif
