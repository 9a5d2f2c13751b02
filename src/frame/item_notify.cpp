/*
 * Fills one zeroed record for both encodings and passes it to sendMessageAs, whose result goes
 * back to the caller.
 */
#include "frame/item_notify.h"

LRESULT sendItemNotification(const TreeControl *tc, UINT code, const ItemNotice &notice)
{
    HWND parent = GetParent(tc->hwnd);
    if (!parent)
        return 0;
    // BRXNMITEMW differs only in the type of its text.
    static_assert(sizeof(BRXNMITEMW) == sizeof(BRXNMITEM), "the two records share one layout");
    BRXNMITEM record = {};
    record.hdr.hwndFrom = tc->hwnd;
    record.hdr.idFrom = (UINT_PTR)GetDlgCtrlID(tc->hwnd);
    record.hdr.code = code;
    record.item = notice.item;
    record.column = notice.column;
    record.oldState = notice.oldState;
    record.newState = notice.newState;
    // Checked before the array is read: an item that validIndex refuses is sent with a data word
    // of 0.
    record.itemData = validIndex(tc, notice.item) ? tc->items[notice.item]->data : 0;
    record.text = notice.text;
    record.textMax = notice.text ? notice.textMax : 0;
    return sendMessageAs(tc, parent, WM_NOTIFY, record.hdr.idFrom, (LPARAM)&record);
}
