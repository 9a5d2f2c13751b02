#include "png_writer.h"

#include <stdio.h>

namespace {

uint32_t crcTable[256];

void makeCrcTable()
{
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        crcTable[n] = c;
    }
}

uint32_t crc32(const uint8_t *data, size_t size, uint32_t crc = 0)
{
    if (!crcTable[1])
        makeCrcTable();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = crcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t adler32(const std::vector<uint8_t> &data)
{
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Bits go out least significant first; Huffman codes most significant
// first, as deflate wants them.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t> &target) : out(target) {}
    void bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            buffer |= ((value >> i) & 1u) << used;
            if (++used == 8)
                flush();
        }
    }
    void code(uint32_t value, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bits((value >> i) & 1u, 1);
    }
    void finish()
    {
        if (used)
            flush();
    }

private:
    void flush()
    {
        out.push_back((uint8_t)buffer);
        buffer = 0;
        used = 0;
    }
    std::vector<uint8_t> &out;
    uint32_t buffer = 0;
    int used = 0;
};

// The fixed literal/length code of deflate.
void literal(BitWriter &w, int symbol)
{
    if (symbol < 144)
        w.code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.code(symbol - 256, 7);
    else
        w.code(0xC0 + symbol - 280, 8);
}

const int LENGTH_BASE[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int LENGTH_EXTRA[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int DISTANCE_BASE[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                             193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int DISTANCE_EXTRA[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void match(BitWriter &w, int length, int distance)
{
    int l = 28;
    while (LENGTH_BASE[l] > length)
        --l;
    literal(w, 257 + l);
    w.bits(length - LENGTH_BASE[l], LENGTH_EXTRA[l]);
    int d = 29;
    while (DISTANCE_BASE[d] > distance)
        --d;
    w.code(d, 5);
    w.bits(distance - DISTANCE_BASE[d], DISTANCE_EXTRA[d]);
}

const int WINDOW = 32768;
const int MAX_MATCH = 258;
const int HASH_SIZE = 1 << 15;

uint32_t hash3(const std::vector<uint8_t> &data, size_t i)
{
    return ((data[i] << 10) ^ (data[i + 1] << 5) ^ data[i + 2]) & (HASH_SIZE - 1);
}

void put32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back((uint8_t)(value >> shift));
}

void chunk(std::vector<uint8_t> &file, const char *type, const std::vector<uint8_t> &body)
{
    put32(file, (uint32_t)body.size());
    size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), body.begin(), body.end());
    put32(file, crc32(&file[start], file.size() - start));
}

}  // namespace

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> out = {0x78, 0x01};
    BitWriter w(out);
    w.bits(1, 1);  // the one and last block
    w.bits(1, 2);  // fixed Huffman codes
    // Greedy matching with one candidate per hash: screenshots are mostly
    // runs and repeated rows, which this finds.
    std::vector<int> head(HASH_SIZE, -1);
    size_t n = data.size();
    size_t i = 0;
    while (i < n) {
        int bestLength = 0, bestDistance = 0;
        if (i + 2 < n) {
            uint32_t h = hash3(data, i);
            int candidate = head[h];
            head[h] = (int)i;
            if (candidate >= 0 && (int)i - candidate <= WINDOW) {
                int length = 0;
                while (length < MAX_MATCH && i + length < n && data[candidate + length] == data[i + length])
                    ++length;
                if (length >= 3) {
                    bestLength = length;
                    bestDistance = (int)i - candidate;
                }
            }
        }
        if (bestLength) {
            match(w, bestLength, bestDistance);
            for (size_t k = i + 1; k < i + bestLength && k + 2 < n; ++k)
                head[hash3(data, k)] = (int)k;
            i += bestLength;
        } else {
            literal(w, data[i]);
            ++i;
        }
    }
    literal(w, 256);
    w.finish();
    put32(out, adler32(data));
    return out;
}

bool writePng(const std::string &path, int width, int height, const std::vector<uint32_t> &pixels)
{
    // Each row: filter type 2 (Up), then R, G, B minus the pixel above.
    std::vector<uint8_t> raw;
    raw.reserve((size_t)height * (width * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(2);
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[(size_t)y * width + x];
            uint32_t above = y > 0 ? pixels[(size_t)(y - 1) * width + x] : 0;
            for (int shift = 16; shift >= 0; shift -= 8)
                raw.push_back((uint8_t)(((p >> shift) & 0xFF) - ((above >> shift) & 0xFF)));
        }
    }
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, (uint32_t)width);
    put32(header, (uint32_t)height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", zlibCompress(raw));
    chunk(file, "IEND", {});

    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(file.data(), 1, file.size(), f) == file.size();
    return fclose(f) == 0 && ok;
}
