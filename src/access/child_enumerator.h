// An IEnumVARIANT over a fixed list of child ids (VT_I4), for the
// selection of several items and for clones of the children enumerator.
// It keeps its own copy of the ids and never touches the control.
#ifndef BRXTREE_CHILD_ENUMERATOR_H
#define BRXTREE_CHILD_ENUMERATOR_H

#include <windows.h>
#include <ole2.h>

// Takes ownership of ids (a block of the control's heap, may be null when
// count is 0); on failure frees them. position: the first id Next gives.
HRESULT createChildEnumerator(LONG *ids, ULONG count, ULONG position, IEnumVARIANT **out);

// Hands out up to count ids from *position as VT_I4 variants, as
// IEnumVARIANT::Next does: S_OK when all were there, else S_FALSE.
// idAt gives the id at a position.
template <typename IdAt>
HRESULT nextChildIds(ULONG total, ULONG *position, ULONG count, VARIANT *variants, ULONG *fetched, IdAt idAt)
{
    if (!variants || (!fetched && count != 1))
        return E_POINTER;
    ULONG given = 0;
    while (given < count && *position < total) {
        VARIANT &v = variants[given++];
        v.vt = VT_I4;
        v.lVal = idAt((*position)++);
    }
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

#endif
