// Links BRXTR32 through its import library, registers the private class
// and fills a control: exit code 0 when the control answers as expected.
#include <stdio.h>

#include "brxtree.h"

int main()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!BrxTree_RegisterApp2(instance)) {
        printf("BrxTree_RegisterApp2 failed\n");
        return 1;
    }
    HWND tree = CreateWindowA(BRXTREE_PRIVATE_CLASSNAME, "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, instance,
                              nullptr);
    if (!tree) {
        printf("no control\n");
        return 1;
    }
    SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM) "parent");
    LRESULT child = SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM) "child");
    SendMessageA(tree, BRXM_SETLEVEL, (WPARAM)child, 1);
    LRESULT parent = SendMessageA(tree, BRXM_GETPARENT, (WPARAM)child, 0);
    DestroyWindow(tree);
    BrxTree_UnregisterApp2(instance);
    printf("parent of item %d: %d\n", (int)child, (int)parent);
    return parent == 0 ? 0 : 1;
}
