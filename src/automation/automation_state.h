// What a tree control keeps for UI Automation.
#ifndef BRXTREE_AUTOMATION_STATE_H
#define BRXTREE_AUTOMATION_STATE_H

class AutomationRoot;
struct ItemIdSlot;
struct ItemSets;

// The ids that items were given for clients (automation/item_ids.h).
struct ItemIds {
    ItemIdSlot *slots;                // open addressing by record address
    int capacity;                     // a power of two, or 0
    int used;
    unsigned long long nextId;        // ids are never given twice
};

struct AutomationState {
    // The fragment root that clients read the control through, made on
    // its first request; null before and once it is disconnected.
    AutomationRoot *root;
    // Counts the changes of the items' order and levels (insertions and
    // deletions among them): what was found of the items between two
    // changes holds until the next.
    unsigned long long structureChanges;
    ItemIds ids;
    // The children of the parents read last (automation/item_sets.h);
    // null until a client asks for an item's place.
    ItemSets *sets;
};

#endif
