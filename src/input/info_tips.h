// Tooltips for cut texts (BRXTREE_EX_INFOTIPS): while the pointer rests
// over a cell or a column title whose text does not fit, the system's
// tooltip control shows the whole text over it, its text where the
// cell's text is drawn, in the cell's font. The tooltip is a tracking
// tooltip owned by the control; the control chooses when it shows (after
// the tooltip's own initial delay) and where, and takes it away when the
// pointer leaves the cell or the window, on a key, a click, the wheel or
// a scroll, when the cell's item, text or place changes, and when the
// control is destroyed.
#ifndef BRXTREE_INFO_TIPS_H
#define BRXTREE_INFO_TIPS_H

#include "frame/tree_control.h"

// Identifier of the hover-delay timer on the control's window (the
// auto-scroll timer is 1).
const UINT_PTR INFO_TIP_TIMER_ID = 2;

// WM_MOUSEMOVE at client (x, y) outside every mouse mode.
void infoTipMouseMove(TreeControl *tc, int x, int y);

// WM_MOUSELEAVE: the pointer left the window.
void infoTipMouseLeave(TreeControl *tc);

// True for the input that puts the tooltip away (keys, buttons, the
// wheel, scroll bars).
bool dismissesInfoTip(UINT message);

// The tooltip goes; it comes back only once the pointer moved to another
// cell.
void dismissInfoTip(TreeControl *tc);

// WM_TIMER of INFO_TIP_TIMER_ID: the delay is over.
void infoTipTimer(TreeControl *tc, LPARAM callback);

// The outermost message of the control is done: a tooltip whose cell, text
// or place changed meanwhile goes.
void checkInfoTip(TreeControl *tc);

// WM_NOTIFY: true when the tooltip sent it (the control answers it; the
// parent never hears of the tooltip).
bool fromInfoTip(const TreeControl *tc, LPARAM notification);

// WM_DESTROY: the tooltip window and its state go.
void destroyInfoTip(TreeControl *tc);

#endif
