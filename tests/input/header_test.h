// Fixture of the title-row tests: a control with the title row shown and
// columns of given widths, positions in the title row worked out from the
// control's geometry, and the update region.
#ifndef BRXTREE_TEST_HEADER_TEST_H
#define BRXTREE_TEST_HEADER_TEST_H

#include <initializer_list>
#include <vector>

#include "input_test.h"
#include "paint/geometry.h"

class HeaderTest : public InputTest {
protected:
    // Creates the control with the title row shown and one column per
    // width (-1 allowed for the last).
    void createWithColumns(std::initializer_list<LONG> widths, DWORD style = TREE_STYLE,
                           int clientWidth = 300, int clientHeight = 200);

    std::vector<LONG> widths() const;
    int pressedColumn() const { return (int)send(BRXM_GETPRESSEDCOLUMN); }

    // Client y of the middle of the title row.
    int titleY() const;
    // Client x of the right edge of a column, and of the middle of its title.
    int edgeX(int column) const;
    int titleX(int column) const;

    // The title row's rectangle, and the area waiting to be repainted
    // (empty when none).
    RECT titleRow() const;
    RECT updateRect() const;
    bool nothingToRepaint() const { return !GetUpdateRect(tree, nullptr, FALSE); }
};

#endif
