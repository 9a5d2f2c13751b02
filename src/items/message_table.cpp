/*
 * Decides which window messages belong to the tree control and turns each into a call of the
 * function that does the work. isTreeMessage tests the number alone; dispatchTreeMessage unpacks
 * wParam and lParam into indexes, flags, texts and pointers, and passes the function's result back
 * as the message's answer. Simple queries are answered straight from the control's fields. Little
 * is checked here: an index reaches its function as the sender gave it, so range checks are left
 * to the functions called.
 */
#include "items/message_table.h"

#include "access/access_events.h"
#include "automation/automation_events.h"
#include "automation/automation_tree.h"
#include "input/label_edit.h"
#include "items/check_state.h"
#include "items/columns.h"
#include "items/contents.h"
#include "items/extended_style.h"
#include "items/find_text.h"
#include "items/horizontal.h"
#include "items/navigation.h"
#include "items/options.h"
#include "items/selection.h"
#include "items/sort_mark.h"
#include "items/sorting.h"
#include "items/structure.h"

namespace {

// Index arguments that are not among the five 16-bit forms.
int index32(WPARAM value)
{
    // Only the low 32 bits count, read as signed: 0xFFFFFFFF gives -1 whether or not a 64-bit
    // sender extended the sign.
    return (int)(LONG)value;
}

const char *textArgument(LPARAM value)
{
    // Windows does not marshal the pointers of messages from WM_USER up, so the text must lie in
    // the control's own process. The char type says nothing of the encoding: a wide control's
    // texts pass through the same type.
    return (const char *)value;
}

// The title row decides, with the columns, whether items have cells as
// automation children.
void setShowHeader(TreeControl *tc, WPARAM show)
{
    // Taken before the option changes, because automationTableChanged is given the earlier state;
    // read afterwards, it would already reflect the new title row.
    bool table = showsTable(tc);
    setFlagOption(tc, OPTION_SHOW_HEADER, show);
    automationTableChanged(tc, table);
}

}  // namespace

bool isTreeMessage(UINT message)
{
    if (message < BRXM_ADDITEM || message > BRXM_GETEDITCONTROL)
        return false;
    // These numbers are refused even where they fall between the first and the last message. A
    // message that is given one of them must also leave this list, or it will be reported as not
    // the control's.
    switch (message) {
    case WM_USER + 6:  case WM_USER + 8:  case WM_USER + 10: case WM_USER + 12:
    case WM_USER + 14: case WM_USER + 16: case WM_USER + 17: case WM_USER + 18:
    case WM_USER + 19: case WM_USER + 76: case WM_USER + 77: case WM_USER + 78:
    case WM_USER + 79:
        return false;
    default:
        return true;
    }
}

LRESULT dispatchTreeMessage(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Structure
    case BRXM_ADDITEM:        return addItem(tc, textArgument(lParam));
    // Insertion, SETCURSEL, SETITEMBITMAP, SETPRESSEDCOLUMN and SORTCHILDREN read wParam through
    // indexArgument, which also gets the control; the other index arguments do not depend on it.
    case BRXM_INSERTITEM:     return insertItem(tc, indexArgument(tc, wParam), textArgument(lParam));
    case BRXM_DELETEITEM:     return deleteItem(tc, index32(wParam));
    case BRXM_GETLEVEL:       return getItemLevel(tc, index32(wParam));
    case BRXM_SETLEVEL:       return setItemLevel(tc, index32(wParam), (int)(LONG)lParam);
    case BRXM_ISITEMSHOWN:    return isItemShown(tc, index32(wParam));
    case BRXM_SHOWITEM:       return showItem(tc, index32(wParam), flagArgument(lParam));
    case BRXM_ISEXPANDED:     return isItemExpanded(tc, index32(wParam));
    // lParam carries two separate flags, one in each word: 0x00010000 passes 0 for the first and 1
    // for the second.
    case BRXM_EXPAND:         return expandItem(tc, index32(wParam), flagArgument(LOWORD(lParam)),
                                                flagArgument(HIWORD(lParam)));
    case BRXM_ISITEMENABLED:  return isItemEnabled(tc, index32(wParam));
    case BRXM_ENABLEITEM:     return enableItem(tc, index32(wParam), flagArgument(lParam));
    // The content goes first, so that whoever reacts to the two events finds the control already
    // emptied. No single item is concerned, hence -1 in place of an index.
    case BRXM_RESETCONTENT:   resetContent(tc); accessStructureEvent(tc); automationChildrenInvalidated(tc, -1); return 0;
    case BRXM_GETCOUNT:       return tc->itemCount;

    // Navigation
    case BRXM_GETPARENT:      return getParentMessage(tc, index32(wParam));
    case BRXM_GETROOT:        return getRootMessage(tc, index32(wParam));
    case BRXM_GETSIBLING:     return getSiblingMessage(tc, index32(wParam), lParam);
    case BRXM_GETCHILDCOUNT:  return getChildCountMessage(tc, index32(wParam), lParam);
    case BRXM_GETCHILD:       return getChildMessage(tc, index32(wParam), lParam);

    // Selection, caret and top index
    case BRXM_GETCARETINDEX:  return tc->caretIndex;
    case BRXM_SETCARETINDEX:  return setCaretIndex(tc, index32(wParam));
    case BRXM_GETCURSEL:      return getCurSel(tc);
    case BRXM_SETCURSEL:      return setCurSel(tc, indexArgument(tc, wParam));
    case BRXM_GETSEL:         return getSel(tc, index32(wParam));
    // The arguments are the other way round from SHOWITEM or ENABLEITEM: the flag is in wParam and
    // the index in lParam, where -1 stays -1.
    case BRXM_SETSEL:         return setSel(tc, flagArgument(wParam), (int)(LONG)lParam);
    // Both numbers are unsigned 16-bit words of lParam, so each lies in 0..65535 and a -1 in
    // either word arrives as 65535.
    case BRXM_SELITEMRANGE:   return selItemRange(tc, flagArgument(wParam), LOWORD(lParam), HIWORD(lParam));
    case BRXM_GETSELCOUNT:    return getSelCount(tc);
    case BRXM_GETSELITEMS:    return getSelItems(tc, index32(wParam), (int *)lParam);
    case BRXM_GETITEMHEIGHT:  return tc->rowHeight;
    case BRXM_GETITEMRECT:    return getItemRect(tc, index32(wParam), (RECT *)lParam);
    // lParam must point to a POINT: it is dereferenced in this line, before itemFromPoint can look
    // at anything.
    case BRXM_ITEMFROMPOINT:  return itemFromPoint(tc, *(const POINT *)lParam);
    case BRXM_GETTOPINDEX:    return tc->topIndex;
    case BRXM_SETTOPINDEX:    return setTopIndex(tc, index32(wParam));

    // Item contents
    case BRXM_GETTEXT:        return getItemText(tc, index32(wParam), (char *)lParam);
    case BRXM_SETTEXT:        return setItemText(tc, index32(wParam), textArgument(lParam));
    case BRXM_GETTEXTLEN:     return getItemTextLength(tc, index32(wParam));
    case BRXM_GETITEMDATA:    return getItemData(tc, index32(wParam));
    case BRXM_SETITEMDATA:    return setItemData(tc, index32(wParam), lParam);
    case BRXM_GETITEMBITMAP:  return (LRESULT)getItemBitmap(tc, index32(wParam));
    case BRXM_SETITEMBITMAP:  return setItemBitmap(tc, indexArgument(tc, wParam), (HBITMAP)lParam);
    case BRXM_GETLABELBITMAP: return (LRESULT)getLabelBitmap(tc, index32(wParam));
    case BRXM_SETLABELBITMAP: return setLabelBitmap(tc, index32(wParam), (HBITMAP)lParam);
    case BRXM_GETCELLRECT:    return (LRESULT)getCellRect(tc, index32(wParam), (int *)lParam);

    // Columns and titles
    case BRXM_SETCOLUMNS:     return setColumns(tc, index32(wParam), (const TreeColumn *)lParam);
    case BRXM_GETCOLUMNS:     return getColumns(tc, (TreeColumn **)lParam);
    case BRXM_SETCOLUMNTITLE: return setColumnTitle(tc, textArgument(lParam));
    case BRXM_GETCOLUMNTITLE: return getColumnTitle(tc, index32(wParam), (char *)lParam);
    case BRXM_GETCOLUMNTITLELEN: return getColumnTitleLength(tc);
    case BRXM_SETTEXTCOLUMN:  setTextColumn(tc, index32(wParam)); return 0;
    case BRXM_GETTEXTCOLUMN:  return tc->textColumn;

    // Display options
    case BRXM_SETSHOWLINES:   setFlagOption(tc, OPTION_SHOW_LINES, wParam); return 0;
    case BRXM_GETSHOWLINES:   return tc->showLines;
    case BRXM_SETHIGHLIGHTTEXTONLY: setFlagOption(tc, OPTION_HIGHLIGHT_TEXT_ONLY, wParam); return 0;
    case BRXM_GETHIGHLIGHTTEXTONLY: return tc->highlightTextOnly;
    case BRXM_SETSHOWBUTTONS: setFlagOption(tc, OPTION_SHOW_BUTTONS, wParam); return 0;
    case BRXM_GETSHOWBUTTONS: return tc->showButtons;
    case BRXM_SETSHOWROOTBUTTONS: setFlagOption(tc, OPTION_SHOW_ROOT_BUTTONS, wParam); return 0;
    case BRXM_GETSHOWROOTBUTTONS: return tc->showRootButtons;
    // Goes through the local helper and not directly to setFlagOption, or automation would not be
    // told that the title row came or went.
    case BRXM_SETSHOWHEADER:  setShowHeader(tc, wParam); return 0;
    case BRXM_GETSHOWHEADER:  return tc->headerShown;
    case BRXM_SET3DLOOK:      setFlagOption(tc, OPTION_3D_LOOK, wParam); return 0;
    case BRXM_GET3DLOOK:      return tc->threeDLook;
    case BRXM_SETROWSEPARATORS: setFlagOption(tc, OPTION_ROW_SEPARATORS, wParam); return 0;
    case BRXM_GETROWSEPARATORS: return tc->rowSeparators;
    case BRXM_SETHEADERBUTTONS: setFlagOption(tc, OPTION_HEADER_BUTTONS, wParam); return 0;
    case BRXM_GETHEADERBUTTONS: return tc->headerButtons;
    case BRXM_SETCOLUMNRESIZING: setFlagOption(tc, OPTION_COLUMN_RESIZING, wParam); return 0;
    case BRXM_GETCOLUMNRESIZING: return tc->columnResizing;
    case BRXM_SETSORTMARK:    return setSortMark(tc, index32(wParam), lParam);
    case BRXM_GETSORTMARK:    return getSortMark(tc);
    case BRXM_SETDISABLENOSCROLL: setDisableNoScroll(tc, wParam); return 0;
    case BRXM_SETITEMLINES:   setItemLines(tc, index32(wParam)); return 0;
    case BRXM_GETITEMLINES:   return tc->linesPerItem;
    case BRXM_SETPRESSEDCOLUMN: setPressedColumn(tc, indexArgument(tc, wParam)); return 0;
    case BRXM_GETPRESSEDCOLUMN: return tc->pressedColumn;
    // Only the low word of lParam makes the flag: 1 passes true, 0x00010000 passes false.
    case BRXM_SETHEADERFONT:  setHeaderFont(tc, (HFONT)wParam, LOWORD(lParam) != 0); return 0;
    case BRXM_GETHEADERFONT:  return (LRESULT)tc->headerFont;
    case BRXM_GETSHOWITEMBITMAPS: return tc->showItemBitmaps;
    case BRXM_GETSHOWSTATEBITMAPS: return tc->showStateBitmaps;
    case BRXM_SETSTATEBITMAPS: return setStateBitmaps(tc, (const TreeBitmapSet *)lParam);
    case BRXM_GETSHOWLABELBITMAPS: return tc->showLabelBitmaps;
    case BRXM_SETLABELBITMAPS: return setLabelBitmaps(tc, (const TreeBitmapSet *)lParam);
    case BRXM_SETBUTTONBITMAP: return setButtonBitmap(tc, (HBITMAP)lParam);
    case BRXM_SETPAINTCALLBACK: return setPaintCallback(tc, (const TreePaintCallback *)lParam);
    // This is the address of the control's own record, not a copy. The sender sees later changes
    // in it, such as the target index moving with its item during a press, and must neither free
    // it nor use it after the control is gone.
    case BRXM_GETDRAGINFO:    return (LRESULT)&tc->dragInfo;

    // Horizontal extent and position
    case BRXM_GETHORIZONTALEXTENT: return tc->hExtent;
    case BRXM_SETHORIZONTALEXTENT: setHorizontalExtent(tc, index32(wParam)); return 0;
    case BRXM_CALCHORIZONTALEXTENT: calcHorizontalExtent(tc); return 0;
    case BRXM_GETHORIZONTALPOS: return tc->hScrollPos;
    case BRXM_SETHORIZONTALPOS: setHorizontalPos(tc, index32(wParam)); return 0;

    // Sorting
    case BRXM_SORTCHILDREN:   return sortChildren(tc, indexArgument(tc, wParam), (TreeCompareProc)lParam);

    // Extended style
    case BRXM_SETEXTENDEDSTYLE: return setExtendedStyle(tc, (DWORD)wParam, (DWORD)lParam);
    case BRXM_GETEXTENDEDSTYLE: return tc->extendedStyle;

    // Searching
    case BRXM_FINDTEXT:       return findText(tc, index32(wParam), textArgument(lParam));

    // Check boxes and label editing
    case BRXM_SETCHECK:       return setCheckMessage(tc, index32(wParam), lParam);
    case BRXM_GETCHECK:       return getCheckMessage(tc, index32(wParam));
    case BRXM_EDITLABEL:      return (LRESULT)beginLabelEdit(tc, index32(wParam), (int)(LONG)lParam);
    case BRXM_ENDEDITLABEL:   return endEditLabelMessage(tc, wParam);
    case BRXM_GETEDITCONTROL: return (LRESULT)editControl(tc);

    default:
        // A number that isTreeMessage accepts but no case names ends here, so that it still gets
        // the default answer.
        return defaultWindowProc(tc, message, wParam, lParam);
    }
}
