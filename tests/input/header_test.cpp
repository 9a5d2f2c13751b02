/*
 * Creates a control with titled columns and turns the geometry in its live record into client
 * positions along the title row, so createWithColumns or an equal setup has to run before the
 * position helpers give useful values.
 */
#include "header_test.h"

void HeaderTest::createWithColumns(std::initializer_list<LONG> columnWidths, DWORD style,
                                   int clientWidth, int clientHeight)
{
    create(style, clientWidth, clientHeight);
    std::vector<TreeColumn> columns;
    for (LONG w : columnWidths)
        columns.push_back(TreeColumn{w, 0, 0, nullptr});
    ASSERT_EQ(send(BRXM_SETCOLUMNS, columns.size(), (LPARAM)columns.data()), 1);
    send(BRXM_SETSHOWHEADER, 1);
    ASSERT_GT(headerHeight(record()), 0);
}

std::vector<LONG> HeaderTest::widths() const
{
    TreeColumn *columns = nullptr;
    int count = (int)send(BRXM_GETCOLUMNS, 0, (LPARAM)&columns);
    std::vector<LONG> result;
    for (int c = 0; c < count; ++c)
        result.push_back(columns[c].width);
    return result;
}

int HeaderTest::titleY() const
{
    return headerHeight(record()) / 2;
}

int HeaderTest::edgeX(int column) const
{
    const TreeControl *tc = record();
    // Column edges are content positions, so the horizontal scroll is subtracted: an edge at 60
    // scrolled by 20 is client x 40.
    return columnRight(tc, column, -1) - tc->hScrollPos;
}

int HeaderTest::titleX(int column) const
{
    const TreeControl *tc = record();
    return (columnLeft(tc, column, -1) + columnRight(tc, column, -1)) / 2 - tc->hScrollPos;
}

RECT HeaderTest::titleRow() const
{
    RECT row;
    GetClientRect(tree, &row);
    row.bottom = row.top + headerHeight(record());
    return row;
}

RECT HeaderTest::updateRect() const
{
    RECT dirty = {0, 0, 0, 0};
    // FALSE leaves the background unerased, and the call does not validate, so the pending area
    // survives the query.
    GetUpdateRect(tree, &dirty, FALSE);
    return dirty;
}
