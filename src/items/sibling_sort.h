// The siblings that one BRXM_SORTCHILDREN reorders, and the stable merge
// sort that puts them in order. Sibling s is numbered by its place before
// the sort; order lists the sibling numbers in their new order.
#ifndef BRXTREE_SIBLING_SORT_H
#define BRXTREE_SIBLING_SORT_H

#include <string.h>

struct SiblingSort {
    int          count;         // siblings
    const char **texts;         // count: each sibling's text in the text column, or null
    int         *order;         // count: sibling numbers, first to last
    int         *mergeScratch;  // count / 2 + 1
    bool         wide = false;  // the texts are UTF-16 (items/text_encoding.h)
};

// Sorts order[0..count-1] stably. comesAfter(a, b) is true when sibling a
// must follow sibling b; an element passes an earlier one only then, the
// rule of the adjacent swaps of a bubble sort, so that both end in the
// same order for any consistent comparison. Fewer than
// count * log2(count) + count comparisons.
template <typename ComesAfter>
void stableMergeSort(int *order, int count, int *scratch, const ComesAfter &comesAfter)
{
    if (count < 2)
        return;
    int half = count / 2;
    stableMergeSort(order, half, scratch, comesAfter);
    stableMergeSort(order + half, count - half, scratch, comesAfter);
    // Halves already in order: a list that is sorted again costs only
    // count - 1 comparisons.
    if (!comesAfter(order[half - 1], order[half]))
        return;
    memcpy(scratch, order, sizeof(int) * (size_t)half);
    int left = 0, right = half, out = 0;
    while (left < half && right < count)
        order[out++] = comesAfter(scratch[left], order[right]) ? order[right++] : scratch[left++];
    while (left < half)
        order[out++] = scratch[left++];
}

// Sorts each run of siblings with texts on its own: a sibling without a
// text keeps its place and ends the run before it. Each run's siblings
// lie in the run's own stretch of order (in their old order, for a
// stable result).
template <typename ComesAfter>
void sortSiblingRuns(const SiblingSort &sort, const ComesAfter &comesAfter)
{
    int runStart = 0;
    for (int s = 0; s <= sort.count; ++s) {
        if (s == sort.count || !sort.texts[s]) {
            stableMergeSort(sort.order + runStart, s - runStart, sort.mergeScratch, comesAfter);
            runStart = s + 1;
        }
    }
}

#endif
