/*
 * Finds a run of one colour by testing the given pixel, then walking outwards from it in both
 * directions.
 */
#include "dpi_fixture.h"

PixelRun runThrough(const PrintedImage &image, int x, int y, int dx, int dy, COLORREF color)
{
    PixelRun run = {dx ? x : y, dx ? x + 1 : y + 1};
    if (image.at(x, y) != color)
        return {0, 0};
    while (image.at(dx ? run.first - 1 : x, dy ? run.first - 1 : y) == color)
        --run.first;
    while (image.at(dx ? run.end : x, dy ? run.end : y) == color)
        ++run.end;
    return run;
}
