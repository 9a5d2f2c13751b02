// What a tree control keeps for assistive technology.
#ifndef BRXTREE_ACCESS_STATE_H
#define BRXTREE_ACCESS_STATE_H

class AccessibleTree;

struct AccessState {
    // The object that clients read the control through, made on its first
    // request; null before and once it is disconnected.
    AccessibleTree *object;
    // Item changes made while redraw was off, announced once it is back on.
    int changesPending;
    // 1 + the item whose single selection was cleared during the message
    // being handled, 0 for none: announced when the message is done, unless
    // another item took the selection meanwhile.
    int clearedSelection;
};

#endif
