// The demo's screenshots as PNG files, written by the PNG encoder of the
// Windows Imaging Component.
#ifndef BRXTREE_DEMO_PNG_WRITER_H
#define BRXTREE_DEMO_PNG_WRITER_H

#include <string>

// pixels: width x height 32-bit pixels in the layout of a top-down 32-bit
// DIB section (blue, green, red, unused byte), rows without padding.
// Writes 8-bit RGB. Returns false, and leaves no file, when the image
// cannot be written.
bool writePng(const std::string &path, int width, int height, const void *pixels);

#endif
