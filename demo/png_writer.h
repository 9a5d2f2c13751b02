// A small PNG writer for the demo's screenshots: 8-bit RGB, every row
// filtered with "Up" and the stream compressed with fixed-Huffman deflate.
#ifndef BRXTREE_DEMO_PNG_WRITER_H
#define BRXTREE_DEMO_PNG_WRITER_H

#include <stdint.h>

#include <string>
#include <vector>

// Pixels are 0x00RRGGBB, top row first. Returns false when the file
// cannot be written.
bool writePng(const std::string &path, int width, int height, const std::vector<uint32_t> &pixels);

// The compressed zlib stream of data (exposed for the self-check).
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t> &data);

#endif
