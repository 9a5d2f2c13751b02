// Dragging the separator at a column's right edge in the title row.
#include "header_test.h"

#include <string>


namespace {

using Codes = std::vector<int>;
using Widths = std::vector<LONG>;

class HeaderResize : public HeaderTest {
protected:
    int resizeColumn() const { return record()->resizeColumn; }
    int treeWidth() const { return record()->treeWidth; }

    // Presses the separator of a column in the title row and releases at
    // client x.
    void dragSeparator(int column, int releaseX, WPARAM keys = 0)
    {
        mouse(WM_LBUTTONDOWN, edgeX(column), titleY(), keys);
        ASSERT_EQ(resizeColumn(), column);
        mouse(WM_MOUSEMOVE, releaseX, titleY(), MK_LBUTTON);
        mouse(WM_LBUTTONUP, releaseX, titleY());
    }

    void expectIdle(const std::string &after) const
    {
        EXPECT_FALSE(holdsCapture()) << after;
        EXPECT_EQ(resizeColumn(), -1) << after;
        EXPECT_EQ(record()->scrollTimer, 0u) << after;
        EXPECT_TRUE(IsRectEmpty(&record()->resizeLineRect)) << after;
    }

    // The pixels of one column of the client area on screen.
    std::vector<COLORREF> screenColumn(int x) const
    {
        RECT client;
        GetClientRect(tree, &client);
        HDC dc = GetDC(tree);
        std::vector<COLORREF> pixels;
        for (int y = client.top; y < client.bottom; ++y)
            pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(tree, dc);
        return pixels;
    }
};

int differences(const std::vector<COLORREF> &a, const std::vector<COLORREF> &b)
{
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        count += a[i] != b[i];
    return count;
}

TEST_F(HeaderResize, SeparatorZonesAndTheirPriority)
{
    // Column 1 is narrower than a zone, so its zone overlaps column 0's;
    // the fixed-width last column has a separator of its own.
    createWithColumns({100, 6, 80});
    focus();
    int edge0 = treeWidth() + 100;
    int edge1 = edge0 + 6;
    int edge2 = edge1 + 80;
    ASSERT_EQ(edgeX(0), edge0);
    ASSERT_LT(edge2 + 4, clientWidth(record()));
    struct {
        int x;
        int column;
    } cases[] = {
        {edge0 - 5, -1}, {edge0 - 4, 0}, {edge0 + 1, 0},  {edge0 + 2, 1},
        {edge0 + 3, 1},  {edge1 + 3, 1}, {edge1 + 4, -1}, {edge2 - 4, 2},
        {edge2 + 3, 2},  {edge2 + 4, -1},
    };
    for (const auto &c : cases) {
        mouse(WM_LBUTTONDOWN, c.x, titleY());
        EXPECT_EQ(resizeColumn(), c.column) << "x " << c.x;
        EXPECT_EQ(holdsCapture(), c.column >= 0) << "x " << c.x;
        send(WM_CANCELMODE);
        mouse(WM_LBUTTONUP, c.x, titleY());
    }
    // The last pixel row of the title row still counts, the rows do not.
    mouse(WM_LBUTTONDOWN, edge0, headerHeight(record()) - 1);
    EXPECT_EQ(resizeColumn(), 0);
    send(WM_CANCELMODE);
    mouse(WM_LBUTTONUP, edge0, 0);
    EXPECT_EQ(widths(), (Widths{100, 6, 80}));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    add("item");
    mouse(WM_LBUTTONDOWN, edge0, rowY(0));
    EXPECT_EQ(resizeColumn(), -1);
    mouse(WM_LBUTTONUP, edge0, rowY(0));
}

TEST_F(HeaderResize, NoSeparatorsWhereNothingCanBeResized)
{
    struct {
        const char *what;
        std::initializer_list<LONG> columns;
        int resizing;
        int column;   // whose edge is pressed
    } cases[] = {
        {"a stretching last column", {100, 80, -1}, 1, 2},
        {"a single column", {100}, 1, 0},
        {"resizing switched off", {100, 80}, 0, 0},
    };
    for (const auto &c : cases) {
        createWithColumns(c.columns);
        send(BRXM_SETCOLUMNRESIZING, c.resizing);
        int x = edgeX(c.column);
        if (x >= clientWidth(record()))
            x = clientWidth(record()) - 1;
        mouse(WM_LBUTTONDOWN, x, titleY());
        EXPECT_EQ(resizeColumn(), -1) << c.what;
        EXPECT_FALSE(holdsCapture()) << c.what;
        mouse(WM_LBUTTONUP, x, titleY());
    }
    // With a stretching last column the columns before it keep theirs.
    createWithColumns({100, 80, -1});
    mouse(WM_LBUTTONDOWN, edgeX(1), titleY());
    EXPECT_EQ(resizeColumn(), 1);
    send(WM_CANCELMODE);
}

TEST_F(HeaderResize, ReleaseMovesTheRightEdgeOfTheColumn)
{
    // Release positions are content positions relative to the tree part.
    struct {
        const char *what;
        std::initializer_list<LONG> columns;
        int column;
        int release;
        Widths expected;
    } cases[] = {
        {"widening", {100, 80}, 0, 130, {130, 80}},
        {"down to the tree part", {100, 50, 80}, 2, 100, {100, 0, 0}},
        {"narrowing only the column", {100, 50, 80}, 1, 120, {100, 20, 80}},
        {"narrowing the column before", {100, 50, 80}, 1, 60, {60, 0, 80}},
        {"left of the tree part", {100, 50, 80}, 1, -40, {0, 0, 80}},
        {"a fixed last column", {100, 80}, 1, 200, {100, 100}},
        {"released on the edge", {100, 80}, 0, 100, {100, 80}},
    };
    for (const auto &c : cases) {
        createWithColumns(c.columns);
        focus();
        ValidateRect(tree, nullptr);
        dragSeparator(c.column, treeWidth() + c.release);
        EXPECT_EQ(widths(), c.expected) << c.what;
        Widths before(c.columns);
        if (c.expected != before) {
            EXPECT_EQ(codes(), (Codes{BRXN_COLUMNRESIZED})) << c.what << " " << describeCodes(codes());
            RECT client, dirty = updateRect();
            GetClientRect(tree, &client);
            EXPECT_TRUE(EqualRect(&dirty, &client)) << c.what;
        } else {
            EXPECT_TRUE(codes().empty()) << c.what << " " << describeCodes(codes());
            EXPECT_TRUE(nothingToRepaint()) << c.what;
        }
        EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), 0) << c.what;
        expectIdle(c.what);
    }
}

TEST_F(HeaderResize, FarLeftOfTheWindowEveryColumnUpToItGoesToZero)
{
    createWithColumns({100, 50, 80}, WS_CHILD | WS_VISIBLE);
    focus();
    dragSeparator(1, -300);
    EXPECT_EQ(widths(), (Widths{0, 0, 80}));
    // Sent without the notify style.
    EXPECT_EQ(codes(), (Codes{BRXN_COLUMNRESIZED})) << describeCodes(codes());
}

TEST_F(HeaderResize, FeedbackLineFollowsThePointerAndIsErased)
{
    createWithColumns({100, 80});
    focus();
    RECT client;
    GetClientRect(tree, &client);
    int x1 = edgeX(0) + 20, x2 = edgeX(0) + 40;
    std::vector<COLORREF> clean1 = screenColumn(x1 - 1), clean2 = screenColumn(x2 - 1);

    mouse(WM_LBUTTONDOWN, edgeX(0), titleY());
    EXPECT_TRUE(IsRectEmpty(&record()->resizeLineRect));
    mouse(WM_MOUSEMOVE, x1, rowY(3), MK_LBUTTON);
    RECT expected = {x1 - 1, client.top, x1 + 1, client.bottom};
    EXPECT_TRUE(EqualRect(&record()->resizeLineRect, &expected));
    // A dotted line over the whole client height.
    EXPECT_GE(differences(screenColumn(x1 - 1), clean1), (client.bottom - client.top) / 3);

    mouse(WM_MOUSEMOVE, x2, titleY(), MK_LBUTTON);
    EXPECT_EQ(differences(screenColumn(x1 - 1), clean1), 0);
    EXPECT_GT(differences(screenColumn(x2 - 1), clean2), 0);
    EXPECT_EQ(record()->resizeLineRect.left, x2 - 1);

    // Erased at the release, which changes the width, before the parent
    // hears of it (a parent that repaints then would otherwise bring the
    // line back when it is erased), and at a cancel.
    int leftDuringNotification = -1;
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_COLUMNRESIZED)
            leftDuringNotification = differences(screenColumn(x2 - 1), clean2);
    };
    mouse(WM_LBUTTONUP, x2, titleY());
    parent.onNotification = nullptr;
    EXPECT_EQ(leftDuringNotification, 0);
    EXPECT_EQ(differences(screenColumn(x2 - 1), clean2), 0);
    expectIdle("release");
    ASSERT_EQ(widths(), (Widths{140, 80}));

    mouse(WM_LBUTTONDOWN, edgeX(0), titleY());
    mouse(WM_MOUSEMOVE, x1, titleY(), MK_LBUTTON);
    send(WM_CANCELMODE);
    EXPECT_EQ(differences(screenColumn(x1 - 1), clean1), 0);
    expectIdle("cancel");
    EXPECT_EQ(widths(), (Widths{140, 80}));
}

TEST_F(HeaderResize, BesideTheWindowTheListScrollsHorizontally)
{
    createWithColumns({100, 80, 300});
    focus();
    TreeControl *tc = record();
    int width = clientWidth(tc);
    ASSERT_LT(edgeX(1), width);
    int extent = tc->treeWidth + 480 + 400;
    send(BRXM_SETHORIZONTALEXTENT, extent);
    auto hpos = [this] { return (int)send(BRXM_GETHORIZONTALPOS); };

    mouse(WM_LBUTTONDOWN, edgeX(1), titleY());
    mouse(WM_MOUSEMOVE, width + 10, titleY(), MK_LBUTTON);
    EXPECT_NE(tc->scrollTimer, 0u);
    EXPECT_EQ(tc->resizeScrollLeft, 0);
    EXPECT_TRUE(pumpUntil([&] { return hpos() == extent - width; }));

    // Back between the edges the timer stops; left of the window it
    // scrolls back.
    mouse(WM_MOUSEMOVE, width / 2, titleY(), MK_LBUTTON);
    EXPECT_EQ(tc->scrollTimer, 0u);
    int stopped = hpos();
    pumpMessagesFor(50);
    EXPECT_EQ(hpos(), stopped);
    mouse(WM_MOUSEMOVE, -10, rowY(1), MK_LBUTTON);
    EXPECT_NE(tc->scrollTimer, 0u);
    EXPECT_EQ(tc->resizeScrollLeft, 1);
    EXPECT_TRUE(pumpUntil([&] { return hpos() < stopped; }));

    // The release applies at its content position.
    mouse(WM_MOUSEMOVE, width / 2, titleY(), MK_LBUTTON);
    int scrolled = hpos();
    ASSERT_GT(scrolled, 0);
    mouse(WM_LBUTTONUP, width / 2, titleY());
    int edge = width / 2 + scrolled;
    EXPECT_EQ(widths(), (Widths{100, edge - tc->treeWidth - 100, 300}));
    expectIdle("release");
    // A set extent is computed again from the new widths.
    EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), edge + 300);
}

TEST_F(HeaderResize, ColumnsReplacedDuringTheDragAreLeftAlone)
{
    createWithColumns({100, 50, 80});
    focus();
    mouse(WM_LBUTTONDOWN, edgeX(2), titleY());
    ASSERT_EQ(resizeColumn(), 2);
    TreeColumn one = {60, 0, 0, nullptr};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 1, (LPARAM)&one), 1);
    mouse(WM_LBUTTONUP, edgeX(0) + 30, titleY());
    EXPECT_EQ(widths(), (Widths{60}));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    expectIdle("release");
}

// Columns replaced by fewer while a separator or a title of a column that
// goes is pressed: the mode ends there, as a cancel ends it, and the
// pressed title is none.
TEST_F(HeaderResize, ReplacingTheColumnsEndsThePressOfAColumnThatIsGone)
{
    for (bool title : {false, true}) {
        SCOPED_TRACE(title ? "title press" : "separator drag");
        createWithColumns({100, 50, 80});
        send(BRXM_SETHEADERBUTTONS, 1);
        focus();
        if (title) {
            mouse(WM_LBUTTONDOWN, titleX(2), titleY());
            ASSERT_EQ(record()->titleClickColumn, 2);
        } else {
            mouse(WM_LBUTTONDOWN, edgeX(2), titleY());
            ASSERT_EQ(resizeColumn(), 2);
        }
        TreeColumn two[2] = {{60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
        ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)two), 1);
        expectIdle("columns replaced");
        EXPECT_EQ(record()->titleClickColumn, -1);
        EXPECT_EQ(pressedColumn(), -1);
        mouse(WM_LBUTTONUP, titleX(1), titleY());
        EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    }
}

}  // namespace
