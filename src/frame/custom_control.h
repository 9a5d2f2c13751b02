// The custom-control entry of resource editors.
#ifndef BRXTREE_CUSTOM_CONTROL_H
#define BRXTREE_CUSTOM_CONTROL_H

#include <windows.h>
#include <custcntl.h>

// The control has no size that follows from a text: always -1.
INT CALLBACK sizeToText(DWORD style, DWORD extendedStyle, HFONT font, LPSTR text);
INT CALLBACK sizeToTextW(DWORD style, DWORD extendedStyle, HFONT font, LPWSTR text);

#endif
