// The mapping between items and shown rows: how many shown items precede
// an item, which item has a given shown position, and the nearest shown
// item in either direction.
//
// A short list answers by walking the items. A long one keeps a cache:
// one bit per item (its shown bit, by index) with the number of shown
// items in each block of bits and, up to the first block that a change
// touched since, the number of shown items before each block. Every
// change of the item array or of a shown bit keeps the cache in step; a
// cache that cannot get the memory it needs is dropped, and the walk
// answers until it can be built again.
#ifndef BRXTREE_ROW_POSITIONS_H
#define BRXTREE_ROW_POSITIONS_H

#include <stdint.h>

struct TreeControl;

struct RowCache {
    uint32_t *words;        // bit i % 32 of word i / 32: item i is shown
    int      *blockShown;   // shown items in each block
    int      *blockBefore;  // shown items before each block, below validBlocks
    int       capacity;     // items the arrays have room for
    int       validBlocks;
    bool      built;
};

// Lists shorter than this are walked. Tests lower it to run the cache on
// small lists.
extern int rowCacheMinimumItems;

// Number of shown items before index; 0 for an index outside the items.
int  shownPosition(const TreeControl *tc, int index);

// The shown item with exactly position shown items before it; 0 when none.
int  itemAtShownPosition(const TreeControl *tc, int position);

// The first shown item at or after index, the last one at or before it;
// -1 when there is none.
int  nextShownItem(const TreeControl *tc, int index);
int  previousShownItem(const TreeControl *tc, int index);

// Changes the cache follows: a record put in at index (the array already
// holds it), the record at index taken out (already gone from the array),
// the shown bit of index changed, the records first..last rearranged.
void rowsItemInserted(TreeControl *tc, int index);
void rowsItemRemoved(TreeControl *tc, int index);
void rowsShownChanged(TreeControl *tc, int index);
void rowsItemsMoved(TreeControl *tc, int first, int last);

// Frees the cache; the next long list builds it again.
void rowsRelease(TreeControl *tc);

#endif
