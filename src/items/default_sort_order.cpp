#include "items/default_sort_order.h"

#include <windows.h>

#include <limits.h>

#include "frame/memory.h"
#include "items/text_encoding.h"

namespace {

// The stable order of lstrcmpA (lstrcmpW for UTF-16 texts) as one strict order: equal texts by their
// sibling numbers, so that the result does not depend on the arrangement
// the sort starts from.
bool followsInDefaultOrder(const SiblingSort &sort, int a, int b)
{
    LONG result = compareTextsByDefault(sort.wide, sort.texts[a], sort.texts[b]);
    return result > 0 || (result == 0 && a > b);
}

// Sort keys of the siblings with texts, one after another in one block;
// sibling s has the bytes at offsets[s] .. offsets[s + 1] - 1.
struct SortKeys {
    size_t              *offsets;  // count + 1
    const unsigned char *bytes;
};

// Null when a text has no key or the block cannot be allocated.
void *makeSortKeys(const SiblingSort &sort, SortKeys *keys)
{
    size_t total = 0;
    for (int s = 0; s < sort.count; ++s) {
        if (!sort.texts[s])
            continue;
        int size = mapTextSortKey(sort.wide, sort.texts[s], nullptr, 0);
        if (size <= 0 || !memoryArrayBytes(1, (size_t)size, total, &total))
            return nullptr;
    }
    size_t offsetBytes = sizeof(size_t) * ((size_t)sort.count + 1);
    size_t blockBytes;
    if (!memoryArrayBytes((size_t)sort.count + 1, sizeof(size_t), total, &blockBytes))
        return nullptr;
    // The offsets come first, the key bytes after them.
    void *block = heapAllocAligned(blockBytes, alignof(size_t));
    if (!block)
        return nullptr;
    keys->offsets = (size_t *)block;
    unsigned char *bytes = (unsigned char *)block + offsetBytes;
    keys->bytes = bytes;
    size_t used = 0;
    for (int s = 0; s < sort.count; ++s) {
        keys->offsets[s] = used;
        if (!sort.texts[s])
            continue;
        size_t room = total - used;
        int size = mapTextSortKey(sort.wide, sort.texts[s], bytes + used, room > INT_MAX ? INT_MAX : (int)room);
        if (size <= 0) {
            heapFree(block);
            return nullptr;
        }
        used += (size_t)size;
    }
    keys->offsets[sort.count] = used;
    return block;
}

int compareKeys(const SortKeys &keys, int a, int b)
{
    size_t lengthA = keys.offsets[a + 1] - keys.offsets[a];
    size_t lengthB = keys.offsets[b + 1] - keys.offsets[b];
    int result = memcmp(keys.bytes + keys.offsets[a], keys.bytes + keys.offsets[b],
                        lengthA < lengthB ? lengthA : lengthB);
    if (result)
        return result;
    return lengthA < lengthB ? -1 : lengthA > lengthB ? 1 : 0;
}

}  // namespace

void sortInDefaultOrder(const SiblingSort &sort)
{
    // Sorted already: the common case of sorting again costs no keys.
    if (inDefaultOrder(sort))
        return;
    // The keys stand in for lstrcmpA only where the check confirms their
    // result: a strict order has one sorted arrangement, so a result that
    // passes is exactly that one.
    if (sortBySortKeys(sort) && inDefaultOrder(sort))
        return;
    sortWithLstrcmp(sort);
}

bool inDefaultOrder(const SiblingSort &sort)
{
    for (int p = 0; p + 1 < sort.count; ++p) {
        int a = sort.order[p];
        int b = sort.order[p + 1];
        if (sort.texts[a] && sort.texts[b] && followsInDefaultOrder(sort, a, b))
            return false;
    }
    return true;
}

bool sortBySortKeys(const SiblingSort &sort)
{
    SortKeys keys;
    void *block = makeSortKeys(sort, &keys);
    if (!block)
        return false;
    sortSiblingRuns(sort, [&keys](int a, int b) { return compareKeys(keys, a, b) > 0; });
    heapFree(block);
    return true;
}

void sortWithLstrcmp(const SiblingSort &sort)
{
    sortSiblingRuns(sort, [&sort](int a, int b) { return followsInDefaultOrder(sort, a, b); });
}
