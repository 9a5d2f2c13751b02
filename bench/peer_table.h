// The figures of peer_bench: one cell per workload, window and list size,
// printed as a plain or a Markdown table with the control's ratio to each
// peer and the growth from one size to the next.
#ifndef BRXTREE_BENCH_PEER_TABLE_H
#define BRXTREE_BENCH_PEER_TABLE_H

#include <stdio.h>

#include <string>
#include <vector>

struct WorkloadInfo {
    const char *option;   // its name on the command line
    const char *title;
    const char *unit;
    double scale;         // from the stored value to the unit
    bool treesOnly;       // the list box has no such operation
};

enum CellState { CELL_NOT_RUN, CELL_MEASURED, CELL_SKIPPED };

struct Cell {
    CellState state = CELL_NOT_RUN;
    double value = 0;     // seconds per step, or bytes or blocks per item
    double seconds = 0;   // length of the timed part
    std::string reason;   // why it was skipped
    int note = 0;         // number of the note about it, 0 for none
};

// "10^5" for powers of ten, else the count with thousands separators.
inline std::string sizeLabel(int n)
{
    int exponent = 0;
    int rest = n;
    while (rest >= 10 && rest % 10 == 0) {
        rest /= 10;
        ++exponent;
    }
    char text[32];
    if (rest == 1 && exponent > 0) {
        snprintf(text, sizeof(text), "10^%d", exponent);
        return text;
    }
    std::string digits = std::to_string(n);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Three significant digits or more, without a needless exponent.
inline std::string formatFigure(double value)
{
    char text[32];
    if (value >= 100)
        snprintf(text, sizeof(text), "%.0f", value);
    else if (value >= 10)
        snprintf(text, sizeof(text), "%.1f", value);
    else if (value >= 0.1)
        snprintf(text, sizeof(text), "%.2f", value);
    else
        snprintf(text, sizeof(text), "%.2g", value);
    return text;
}

class PeerTable {
public:
    // Window 0 is the tree control; treeWindows tells which windows hold
    // trees.
    PeerTable(const WorkloadInfo *workloads, int workloadCount, std::vector<std::string> windows,
              std::vector<bool> treeWindows, std::vector<int> sizes)
        : info(workloads), windowNames(windows), holdsTrees(treeWindows), sizeList(sizes),
          cells((size_t)workloadCount * windows.size() * sizes.size())
    {
    }

    Cell &at(int workload, int window, int size) { return cells[indexOf(workload, window, size)]; }
    const Cell &at(int workload, int window, int size) const { return cells[indexOf(workload, window, size)]; }

    void measured(int workload, int window, int size, double value, double seconds)
    {
        Cell &cell = at(workload, window, size);
        cell.state = CELL_MEASURED;
        cell.value = value;
        cell.seconds = seconds;
    }

    void skip(int workload, int window, int size, const std::string &reason)
    {
        Cell &cell = at(workload, window, size);
        cell.state = CELL_SKIPPED;
        cell.reason = reason;
        annotate(workload, window, size, "skipped: " + reason);
    }

    // Skipped for the reason it was skipped at the size before.
    void skipAsBefore(int workload, int window, int size)
    {
        Cell &cell = at(workload, window, size);
        cell.state = CELL_SKIPPED;
        cell.reason = at(workload, window, size - 1).reason;
        annotate(workload, window, size, "skipped as at " + sizeLabel(sizeList[size - 1]));
    }

    // A remark on a cell (a figure that may mislead, why it is missing).
    // Cells with the same remark for one window and size share its note.
    void annotate(int workload, int window, int size, const std::string &text)
    {
        std::string note = windowNames[window] + " at " + sizeLabel(sizeList[size]) + ": " + text;
        at(workload, window, size).note = addNote(note);
    }

    // Rows: the workloads chosen, each with its windows, then the control's
    // ratio to every peer.
    void print(bool markdown, const std::vector<int> &workloads, const std::vector<int> &windows) const
    {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> header = {"workload", "unit", "window"};
        for (int n : sizeList)
            header.push_back(sizeLabel(n) + " items");
        rows.push_back(header);
        for (int w : workloads) {
            bool first = true;
            auto begin = [&](const std::string &label) {
                rows.push_back({first ? info[w].title : "", first ? info[w].unit : "", label});
                first = false;
            };
            for (int s : windows) {
                if (info[w].treesOnly && !windowHoldsTrees(s))
                    continue;
                begin(windowNames[s]);
                for (size_t k = 0; k < sizeList.size(); ++k)
                    rows.back().push_back(cellText(w, s, (int)k));
            }
            for (int s : windows) {
                if (s == 0 || (info[w].treesOnly && !windowHoldsTrees(s)) || !contains(windows, 0))
                    continue;
                begin("control / " + windowNames[s]);
                for (size_t k = 0; k < sizeList.size(); ++k) {
                    const Cell &control = at(w, 0, (int)k), &peer = at(w, s, (int)k);
                    bool both = control.state == CELL_MEASURED && peer.state == CELL_MEASURED && peer.value > 0;
                    rows.back().push_back(both ? formatFigure(control.value / peer.value) : "-");
                }
            }
            if (!markdown)
                rows.push_back({});
        }
        printRows(rows, markdown);
        if (!notes.empty()) {
            printf("\n");
            for (size_t i = 0; i < notes.size(); ++i)
                printf("%s[%d] %s\n", markdown ? "- " : "", (int)i + 1, notes[i].c_str());
        }
    }

private:
    size_t indexOf(int workload, int window, int size) const
    {
        return ((size_t)workload * windowNames.size() + window) * sizeList.size() + size;
    }

    bool windowHoldsTrees(int window) const { return holdsTrees[window]; }

    static bool contains(const std::vector<int> &list, int value)
    {
        for (int v : list)
            if (v == value)
                return true;
        return false;
    }

    int addNote(const std::string &note)
    {
        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i] == note)
                return (int)i + 1;
        notes.push_back(note);
        return (int)notes.size();
    }

    // The figure, its growth from the size before in parentheses, and the
    // number of its note.
    std::string cellText(int workload, int window, int size) const
    {
        const Cell &cell = at(workload, window, size);
        std::string text;
        if (cell.state == CELL_MEASURED) {
            text = formatFigure(cell.value * info[workload].scale);
            if (size > 0) {
                const Cell &before = at(workload, window, size - 1);
                if (before.state == CELL_MEASURED && before.value > 0)
                    text += " (x" + formatFigure(cell.value / before.value) + ")";
            }
        } else {
            text = cell.state == CELL_SKIPPED ? "skipped" : "-";
        }
        if (cell.note)
            text += " [" + std::to_string(cell.note) + "]";
        return text;
    }

    static void printRows(const std::vector<std::vector<std::string>> &rows, bool markdown)
    {
        std::vector<size_t> widths;
        for (const auto &row : rows)
            for (size_t c = 0; c < row.size(); ++c) {
                if (widths.size() <= c)
                    widths.push_back(0);
                if (row[c].size() > widths[c])
                    widths[c] = row[c].size();
            }
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto &row = rows[r];
            std::string line;
            for (size_t c = 0; c < row.size(); ++c) {
                // Names left, figures right.
                std::string padding(widths[c] - row[c].size(), ' ');
                std::string cell = c < 3 ? row[c] + padding : padding + row[c];
                line += markdown ? "| " + cell + " " : cell + "  ";
            }
            if (markdown)
                line += "|";
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            printf("%s\n", line.c_str());
            if (markdown && r == 0) {
                for (size_t c = 0; c < row.size(); ++c)
                    printf("|%s%s", std::string(widths[c] + 1, '-').c_str(), c < 3 ? "-" : ":");
                printf("|\n");
            }
        }
    }

    const WorkloadInfo *info;
    std::vector<std::string> windowNames;
    std::vector<bool> holdsTrees;
    std::vector<int> sizeList;
    std::vector<Cell> cells;
    std::vector<std::string> notes;
};

#endif
