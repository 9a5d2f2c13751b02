// The control's accessibility server: one IAccessible object per control
// (with IDispatch, and IEnumVARIANT over its children), made on the first
// WM_GETOBJECT for the client area and kept for the control's life. At
// destruction the control disconnects it: a client that still holds it
// gets RPC_E_DISCONNECTED from every method.
#ifndef BRXTREE_ACCESS_OBJECT_H
#define BRXTREE_ACCESS_OBJECT_H

#include "frame/tree_control.h"

LRESULT onGetObject(TreeControl *tc, WPARAM wParam, LPARAM lParam);

// Cuts the object off the control and drops the control's reference;
// does nothing when there is no object.
void disconnectAccessible(TreeControl *tc);

#endif
