// The application's row-paint callback: the record it receives for each
// painted row and the fields it may change.
#include "paint_fixture.h"

#include "frame/memory.h"

namespace {

// What the callback does, passed as its data word.
struct Script {
    // Holds copies of the records as the control passed them, one for each callback call, in
    // painting order.
    std::vector<TreeRowPaintInfo> seen;
    std::vector<LPARAM> data;
    // Optional; when it is empty the callback only records and the row is drawn unchanged.
    std::function<void(TreeRowPaintInfo *)> change;
};

LONG CALLBACK recordingCallback(HWND, TreeRowPaintInfo *info, LPARAM data)
{
    Script *script = (Script *)data;
    // The copy is made before change runs, so seen shows what the control supplied and not what
    // the test wrote into it.
    script->seen.push_back(*info);
    script->data.push_back(data);
    if (script->change)
        script->change(info);
    return 0;
}

class PaintCallbackTest : public PaintTest {
protected:
    void install()
    {
        // The record ends with this call while the callback runs in later paints, so the tests
        // rely on the control keeping its contents. The data word points to the member script,
        // which lives as long as the fixture.
        TreePaintCallback record = {recordingCallback, (LPARAM)&script};
        ASSERT_EQ(send(BRXM_SETPAINTCALLBACK, 0, (LPARAM)&record), 1);
    }
    Script script;
};

TEST_F(PaintCallbackTest, RecordDescribesEachPaintedRowBeforeItIsDrawn)
{
    HBITMAP picture = makeTestBitmap(RED);
    // All the bitmaps look the same; the test tells them apart by handle, not by colour.
    HBITMAP stateCollapsed = makeTestBitmap(RED), stateExpanded = makeTestBitmap(RED), stateLeaf = makeTestBitmap(RED);
    create();
    selectColumns({80, -1});
    // Levels 0, 1, 2 form a chain: items 0 and 1 have a child and are expanded, item 2 is a leaf.
    // The state bitmaps expected below follow from this.
    build({0, 1, 2});
    send(BRXM_SETCURSEL, 1);
    send(BRXM_SETITEMBITMAP, 2, (LPARAM)picture);
    send(BRXM_SETLABELBITMAP, 0, (LPARAM)picture);
    TreeBitmapSet states = {stateCollapsed, stateExpanded, stateLeaf};
    send(BRXM_SETSTATEBITMAPS, 0, (LPARAM)&states);
    install();
    PrintedImage image(tree);

    // Stops the test on a wrong count, since the loop below reads seen[0] to seen[2].
    ASSERT_EQ(script.seen.size(), 3u);
    const TreeControl *t = tc();
    struct Expected {
        LONG selected, hasChildren, expanded;
        HBITMAP itemBitmap, stateBitmap, labelBitmap;
    };
    const Expected expected[] = {{0, 1, 1, nullptr, stateExpanded, picture},
                                 {1, 1, 1, nullptr, stateExpanded, nullptr},
                                 {0, 0, 0, picture, stateLeaf, nullptr}};
    for (int i = 0; i < 3; ++i) {
        const TreeRowPaintInfo &info = script.seen[i];
        const Expected &e = expected[i];
        EXPECT_EQ(info.controlId, TREE_ID);
        EXPECT_EQ(info.hwnd, tree);
        EXPECT_EQ(info.index, i);
        EXPECT_EQ(info.selected, e.selected) << i;
        EXPECT_EQ(info.hasChildren, e.hasChildren) << i;
        EXPECT_EQ(info.expanded, e.expanded) << i;
        EXPECT_EQ(info.columnCount, 2);
        EXPECT_EQ(info.font, t->font);
        EXPECT_EQ(info.itemBitmap, e.itemBitmap) << i;
        EXPECT_EQ(info.stateBitmap, e.stateBitmap) << i;
        EXPECT_EQ(info.labelBitmap, e.labelBitmap) << i;
        // No pen is supplied by default; the callback may put its own here, as the next test does.
        EXPECT_EQ(info.linePen, nullptr);
        EXPECT_EQ(info.enabled, 1);
        // The pointer itself is compared: the record refers to the item's own text array, not to a
        // copy.
        EXPECT_EQ(info.texts, t->items[i]->texts) << i;
        EXPECT_EQ(script.data[i], (LPARAM)&script);
    }
    // The colours are those the row would be drawn with.
    EXPECT_EQ(script.seen[0].textColor, t->textColor);
    EXPECT_EQ(script.seen[0].textBackColor, t->textBackColor);
    EXPECT_EQ(script.seen[0].lineColor, t->lineColor);
    EXPECT_EQ(script.seen[0].treeBackColor, t->treeBackColor);
    // Item 1 is the selected one, so its record already carries the highlight colours.
    EXPECT_EQ(script.seen[1].textColor, sys(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(script.seen[1].treeBackColor, sys(COLOR_HIGHLIGHT));

    // The control goes before the bitmaps it still uses.
    DestroyWindow(tree);
    for (HBITMAP b : {picture, stateCollapsed, stateExpanded, stateLeaf})
        DeleteObject(b);
}

TEST_F(PaintCallbackTest, RowIsPaintedFromTheFieldsTheCallbackLeft)
{
    HPEN redPen = CreatePen(PS_SOLID, 1, RED);
    // Static, because the control reads the texts after the callback has returned.
    static char wide[] = "WWWWWWWW";
    static char *replacement[] = {wide};
    create();
    add("I");
    add("I", 1);
    add("I");
    const COLORREF BACK = RGB(255, 255, 200);
    script.change = [&](TreeRowPaintInfo *info) {
        // Row 0 is left alone as a comparison, row 1 changes colours and pen, and row 2 changes
        // only its text.
        if (info->index == 1) {
            info->textColor = RED;
            info->textBackColor = BACK;
            info->linePen = redPen;
        }
        if (info->index == 2)
            info->texts = replacement;
    };
    install();
    PrintedImage image(tree);

    COLORREF back = tc()->textBackColor;
    // The band starts at the text, so the tree lines to its left do not count as ink.
    EXPECT_TRUE(inkBlendsTo(pixels(image), rowBand(0, textStart(tc(), 0)), back, tc()->textColor));
    EXPECT_TRUE(inkBlendsTo(pixels(image), rowBand(1, textStart(tc(), 1)), BACK, RED));
    EXPECT_EQ(image.at(cellCentre(0), rowTop(1)), RED);   // the callback's pen draws the elbow

    SIZE narrow;
    HDC dc = GetDC(tree);
    // The control's font has to be selected before measuring, or the width would belong to the
    // device context's default font.
    HGDIOBJ previous = SelectObject(dc, tc()->font);
    GetTextExtentPoint32A(dc, "I", 1, &narrow);
    SelectObject(dc, previous);
    ReleaseDC(tree, dc);
    InkBox ink = findInk(pixels(image), rowBand(2), back);
    ASSERT_TRUE(ink.found);
    // A single "I" could never be three times its own width, while eight letters W are far wider,
    // so the replaced text must have been drawn.
    EXPECT_GT(ink.right - ink.left, 3 * narrow.cx);

    // The pen stays the application's.
    DestroyWindow(tree);
    EXPECT_EQ(GetObjectType(redPen), (DWORD)OBJ_PEN);
    DeleteObject(redPen);
}

TEST_F(PaintCallbackTest, InformationFieldsChangeNothingAndADisabledWindowStaysDisabled)
{
    HBITMAP red = makeTestBitmap(RED);
    create();
    // One bitmap serves all three states and the texts are empty, so the label picture looks the
    // same whichever state a row is in.
    TreeBitmapSet labels = {red, red, red};
    send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&labels);
    add("");
    add("", 1);
    add("", 2);
    // These fields only inform the callback. Values that contradict the real state are written to
    // show that the drawing does not follow them.
    script.change = [](TreeRowPaintInfo *info) {
        info->selected = 1;
        info->expanded = 0;
        info->index = 99;
        info->columnCount = 5;
        info->enabled = 1;
    };
    install();
    PrintedImage enabled(tree);
    EXPECT_EQ(enabled.at(clientWidth(tc()) - 1, rowMid(0)), tc()->textBackColor);   // not highlighted
    // Item 1 is still drawn expanded: the minus has no black stem.
    int bx = buttonLeft(0), by = buttonTop(1);
    // A collapsed item's plus would have its black stem at this pixel. The other colour shows that
    // expanded = 0 had no effect.
    EXPECT_EQ(enabled.at(bx + 6, by + 3), DARK_CYAN);

    EnableWindow(tree, FALSE);
    PrintedImage disabled(tree);
    int labelX = treeOrigin(tc()) + 1;
    // The callback still writes enabled = 1, yet the red label picture has to appear in the grey
    // of a disabled window.
    EXPECT_EQ(disabled.at(labelX + 4, rowMid(0)), sys(COLOR_BTNSHADOW));
    DestroyWindow(tree);
    DeleteObject(red);
}

TEST_F(PaintCallbackTest, CallbackMayChangeTheItemsDuringThePaint)
{
    create();
    build({0, 1, 1, 0, 1});
    // Taken while all five items exist, so the count after the content is reset has to be lower if
    // their memory was released.
    long blocks = memoryLiveBlocks();
    // Row 1 deletes itself while it is being painted, and the next row then empties the whole
    // tree. The paint has to finish without using the items that are gone.
    script.change = [&](TreeRowPaintInfo *info) {
        if (info->index == 1)
            send(BRXM_DELETEITEM, 1);   // the row being painted
        if (info->index == 2)
            send(BRXM_RESETCONTENT);
    };
    install();
    {
        PrintedImage image(tree);
        // The area of the removed rows still has to be filled, so no pixel keeps the canvas's
        // initial colour.
        EXPECT_EQ(image.count(UNPAINTED), 0);
    }
    EXPECT_EQ(send(BRXM_GETCOUNT), 0);
    EXPECT_LT(memoryLiveBlocks(), blocks);
    // With the script switched off, the second print shows the tree as it was left: empty, with
    // background everywhere.
    script.change = nullptr;
    PrintedImage after(tree);
    RECT all = {0, 0, after.width(), after.height()};
    EXPECT_EQ(countColor(pixels(after), all, tc()->textBackColor), after.width() * after.height());
}

TEST_F(PaintCallbackTest, CallbackMayDestroyTheControl)
{
    create();
    build({0, 1, 2});
    script.change = [&](TreeRowPaintInfo *) { DestroyWindow(tree); };
    install();
    PrintedImage image(tree);
    EXPECT_FALSE(IsWindow(tree));
    // One call and no more: after the window is destroyed during the first row, the remaining two
    // rows are not painted.
    EXPECT_EQ(script.seen.size(), 1u);
    // The handle is no longer valid, so teardown must not find it.
    tree = nullptr;
}

}  // namespace
