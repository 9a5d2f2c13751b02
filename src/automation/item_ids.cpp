#include "automation/item_ids.h"

#include <stdint.h>

#include "frame/memory.h"

struct ItemIdSlot {
    const TreeItem *record;    // null: a free slot
    int index;                 // where the item was last seen
    AutomationItemId id;
};

namespace {

const int FIRST_CAPACITY = 64;

unsigned hashOf(const TreeItem *record, int capacity)
{
    uintptr_t bits = (uintptr_t)record / sizeof(void *);
    uint32_t folded = (uint32_t)bits ^ (uint32_t)((uint64_t)bits >> 32);
    return (folded * 2654435761u) & (unsigned)(capacity - 1);
}

// The slot of the record, or the free slot where it would go.
ItemIdSlot *slotOf(const ItemIds &ids, const TreeItem *record)
{
    unsigned mask = (unsigned)ids.capacity - 1;
    for (unsigned at = hashOf(record, ids.capacity);; at = (at + 1) & mask) {
        ItemIdSlot *slot = &ids.slots[at];
        if (!slot->record || slot->record == record)
            return slot;
    }
}

// Room for one more id, the table kept at most half full; false with the
// table as it was.
bool makeRoom(ItemIds &ids)
{
    if ((ids.used + 1) * 2 <= ids.capacity)
        return true;
    int capacity = ids.capacity ? ids.capacity * 2 : FIRST_CAPACITY;
    ItemIdSlot *slots = (ItemIdSlot *)heapAllocZeroed(sizeof(ItemIdSlot) * (size_t)capacity);
    if (!slots)
        return false;
    ItemIds grown = ids;
    grown.slots = slots;
    grown.capacity = capacity;
    for (int i = 0; i < ids.capacity; ++i)
        if (ids.slots[i].record)
            *slotOf(grown, ids.slots[i].record) = ids.slots[i];
    heapFree(ids.slots);
    ids = grown;
    return true;
}

// The items moved since their places were noted: one pass notes every
// place again.
void notePlaces(TreeControl *tc)
{
    for (int i = 0; i < tc->itemCount; ++i) {
        const TreeItem *record = tc->items[i];
        if (record->reserved & ITEM_HAS_AUTOMATION_ID)
            slotOf(tc->automation.ids, record)->index = i;
    }
}

}  // namespace

AutomationItemId itemAutomationId(TreeControl *tc, int index)
{
    ItemIds &ids = tc->automation.ids;
    TreeItem *record = tc->items[index];
    if (record->reserved & ITEM_HAS_AUTOMATION_ID) {
        ItemIdSlot *slot = slotOf(ids, record);
        slot->index = index;
        return slot->id;
    }
    if (!makeRoom(ids))
        return 0;
    ItemIdSlot *slot = slotOf(ids, record);
    slot->record = record;
    slot->index = index;
    slot->id = ++ids.nextId;
    ++ids.used;
    record->reserved |= ITEM_HAS_AUTOMATION_ID;
    return slot->id;
}

int indexOfAutomationId(TreeControl *tc, const TreeItem *record, AutomationItemId id)
{
    const ItemIds &ids = tc->automation.ids;
    if (!ids.capacity || !record)
        return -1;
    ItemIdSlot *slot = slotOf(ids, record);
    if (slot->record != record || slot->id != id)
        return -1;
    if (!validIndex(tc, slot->index) || tc->items[slot->index] != record)
        notePlaces(tc);
    return slot->index;
}

void forgetAutomationId(TreeControl *tc, const TreeItem *record)
{
    ItemIds &ids = tc->automation.ids;
    if (!ids.capacity)
        return;
    ItemIdSlot *slot = slotOf(ids, record);
    if (slot->record != record)
        return;
    // Linear probing: the slots after the freed one that belong at or
    // before it move up, so that every search still finds its record.
    unsigned mask = (unsigned)ids.capacity - 1;
    unsigned hole = (unsigned)(slot - ids.slots);
    for (unsigned at = (hole + 1) & mask; ids.slots[at].record; at = (at + 1) & mask) {
        unsigned home = hashOf(ids.slots[at].record, ids.capacity);
        // The slot stays when its home lies cyclically in (hole, at].
        bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
        if (!stays) {
            ids.slots[hole] = ids.slots[at];
            hole = at;
        }
    }
    ids.slots[hole] = ItemIdSlot();
    --ids.used;
}

void forgetAllAutomationIds(TreeControl *tc)
{
    ItemIds &ids = tc->automation.ids;
    heapFree(ids.slots);
    ids.slots = nullptr;
    ids.capacity = 0;
    ids.used = 0;
}
