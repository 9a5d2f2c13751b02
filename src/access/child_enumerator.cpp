/*
 * Implements a COM enumerator that owns its id array and lives in a block of the control's heap.
 * The factory takes the array over and returns the object with one reference, which belongs to the
 * caller. Next, Skip, Reset and Clone share one position, kept between 0 and count.
 */
#include "access/child_enumerator.h"

#include <new>

#include "frame/memory.h"

namespace {

class ChildEnumerator final : public IEnumVARIANT {
public:
    ChildEnumerator(LONG *list, ULONG total, ULONG start) : ids(list), count(total), position(start) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IEnumVARIANT)) {
            *object = static_cast<IEnumVARIANT *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return (ULONG)InterlockedIncrement(&references);
    }

    ULONG STDMETHODCALLTYPE Release() override
    {
        LONG left = InterlockedDecrement(&references);
        // The object was built with placement new, so the last release frees the ids, runs the
        // destructor and returns the block by hand.
        if (left == 0) {
            heapFree(ids);
            this->~ChildEnumerator();
            heapFree(this);
        }
        return (ULONG)left;
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG wanted, VARIANT *variants, ULONG *fetched) override
    {
        const LONG *list = ids;
        return nextChildIds(count, &position, wanted, variants, fetched, [list](ULONG at) { return list[at]; });
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG skipped) override
    {
        // Clamps to the end: with 5 ids at position 3, skipping 4 moves to 5 and gives S_FALSE,
        // while skipping 2 also reaches 5 but gives S_OK.
        ULONG left = count - position;
        position += skipped < left ? skipped : left;
        return skipped <= left ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Reset() override
    {
        position = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT **out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // At least one element is requested, so an empty list still gets a block of non-zero size.
        LONG *copy = (LONG *)heapAlloc(sizeof(LONG) * (count ? count : 1));
        if (!copy)
            return E_OUTOFMEMORY;
        for (ULONG i = 0; i < count; ++i)
            copy[i] = ids[i];
        // The clone starts at the current position, and the copy now belongs to the factory, which
        // frees it on failure.
        return createChildEnumerator(copy, count, position, out);
    }

private:
    LONG references = 1;
    LONG *ids;
    ULONG count;
    ULONG position;
};

}  // namespace

HRESULT createChildEnumerator(LONG *ids, ULONG count, ULONG position, IEnumVARIANT **out)
{
    *out = nullptr;
    void *block = heapAlloc(sizeof(ChildEnumerator));
    if (!block) {
        heapFree(ids);
        return E_OUTOFMEMORY;
    }
    *out = new (block) ChildEnumerator(ids, count, position);
    return S_OK;
}
