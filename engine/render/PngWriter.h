#pragma once
// PNG files of RGBA8 pictures (screenshots, contact sheets), with no library: the pixel rows go
// unfiltered through our own small deflate (fixed Huffman codes over greedy LZ77 matches), which
// shrinks the large flat areas of a game frame well and stays simple enough to trust.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

// The checksums the format asks for: CRC-32 (ISO 3309) of each chunk, Adler-32 of the zlib stream.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler = 1);

// A zlib stream (RFC 1950) holding data compressed as one fixed-Huffman deflate block.
std::vector<uint8_t> zlibCompress(const uint8_t* data, size_t size);

// rgba: width * height * 4 bytes, rows from the top down, straight alpha. A size of 0 or less, or
// a buffer of the wrong length, gives no bytes (logged).
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);
std::vector<uint8_t> encodePng(const Image& image);

// Writes the file whole; false with the reason in error when it cannot.
bool writePng(const std::string& path, const Image& image, std::string& error);

}  // namespace eng
