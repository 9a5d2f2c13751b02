#include "paint/check_box.h"

int checkBoxSize(const TreeControl *)
{
    return GetSystemMetrics(SM_CXMENUCHECK);
}

void drawCheckBox(const TreeControl *tc, HDC dc, int x, int rowTop, int state, int enabled)
{
    int size = checkBoxSize(tc);
    int top = rowTop + (tc->rowHeight - size) / 2;
    RECT box = {x, top, x + size, top + size};
    UINT look = DFCS_BUTTONCHECK;
    if (state == BRXCHECK_CHECKED)
        look |= DFCS_CHECKED;
    else if (state == BRXCHECK_MIXED)
        look = DFCS_BUTTON3STATE | DFCS_CHECKED;
    if (!enabled)
        look |= DFCS_INACTIVE;
    DrawFrameControl(dc, &box, DFC_BUTTON, look);
}
