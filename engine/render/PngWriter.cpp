/*
 * Turns RGBA pixels into a PNG held in memory and can write it to a file. Rows are first laid out
 * with a filter byte each, then compressed into a zlib stream, and the result is wrapped in chunks
 * that carry their own checksums. Compression looks for repeats with a hash-chain matcher and
 * sends literals and matches through a bit writer as one fixed-Huffman block. Search and insertion
 * must advance in step, since the matcher knows just the positions already inserted.
 */
#include "engine/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Built once, on the first call. Each entry is the outcome of shifting one byte value through
// eight steps, which lets crc32 work a byte at a time.
const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// Deflate writes its bits from the least significant end of each byte; Huffman codes go in with
// their first bit first, hence the reversal.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void bits(uint32_t value, int count) {
        // Fewer than 8 bits are pending on entry, so a count up to 24 fits the 32-bit accumulator;
        // the longest field written here is 13. The value must have no bits set above count, or
        // they would corrupt the bits that follow.
        acc_ |= value << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.push_back(static_cast<uint8_t>(acc_ & 0xFFu));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    void code(uint32_t code, int length) {
        uint32_t reversed = 0;
        // For code 110 of length 3, reversed goes 0, 1, 11, giving 011, whose lowest bit is the
        // code's first.
        for (int i = 0; i < length; ++i) reversed = (reversed << 1) | ((code >> i) & 1u);
        bits(reversed, length);
    }
    void flush() {
        // A partly filled last byte goes out with zeros in its unused high bits.
        if (used_ > 0) out_.push_back(static_cast<uint8_t>(acc_ & 0xFFu));
        acc_ = 0;
        used_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint32_t acc_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate (RFC 1951, 3.2.6).
void writeSymbol(BitWriter& w, int symbol) {
    // Literal 65 becomes 0x30 + 65 = 0x71 in 8 bits; literal 200 becomes 0x190 + 56 = 0x1C8 in 9.
    if (symbol < 144) w.code(0x30u + static_cast<uint32_t>(symbol), 8);
    else if (symbol < 256) w.code(0x190u + static_cast<uint32_t>(symbol - 144), 9);
    else if (symbol < 280) w.code(static_cast<uint32_t>(symbol - 256), 7);
    else w.code(0xC0u + static_cast<uint32_t>(symbol - 280), 8);
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                            33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The last table entry whose base is at most value.
template <size_t N>
int bucketOf(const std::array<int, N>& base, int value) {
    // Searches down from the top, so value must be at least the first base or the index would run
    // below 0. Lengths start at 3 and distances at 1, which meets this.
    int i = static_cast<int>(N) - 1;
    while (base[static_cast<size_t>(i)] > value) --i;
    return i;
}

void writeMatch(BitWriter& w, int length, int distance) {
    // Length 20 falls in entry 12 (base 19): symbol 269, then the remainder 1 in 2 extra bits.
    // Distance 100 falls in entry 13 (base 97): code 13, then the remainder 3 in 5 extra bits. The
    // remainders go in unreversed, unlike the codes.
    int l = bucketOf(kLengthBase, length);
    writeSymbol(w, 257 + l);
    w.bits(static_cast<uint32_t>(length - kLengthBase[static_cast<size_t>(l)]), kLengthExtra[static_cast<size_t>(l)]);
    int d = bucketOf(kDistanceBase, distance);
    w.code(static_cast<uint32_t>(d), 5);
    w.bits(static_cast<uint32_t>(distance - kDistanceBase[static_cast<size_t>(d)]), kDistanceExtra[static_cast<size_t>(d)]);
}

// Greedy LZ77 over hash chains: each position remembers the previous one with the same three
// bytes, and the longest match among the most recent few wins.
class Matcher {
public:
    static constexpr int kWindow = 32768;
    static constexpr int kMaxMatch = 258;
    static constexpr int kMinMatch = 3;
    static constexpr int kMaxChain = 32;
    static constexpr int kHashBits = 15;

    Matcher(const uint8_t* data, size_t size)
        : data_(data), size_(size), head_(size_t{1} << kHashBits, -1), prev_(kWindow, -1) {}

    void insert(size_t pos) {
        if (pos + kMinMatch > size_) return;
        uint32_t h = hashAt(pos);
        // prev_ is a ring indexed by position modulo the window, so a new position overwrites the
        // one exactly kWindow before it. The old head must be saved here before the next line
        // replaces it.
        prev_[pos & (kWindow - 1)] = head_[h];
        head_[h] = static_cast<int64_t>(pos);
    }

    // The longest earlier match for pos (length 0 when none reaches kMinMatch).
    std::pair<int, int> find(size_t pos) const {
        if (pos + kMinMatch > size_) return {0, 0};
        size_t limit = std::min<size_t>(kMaxMatch, size_ - pos);
        int bestLength = 0, bestDistance = 0;
        int chain = kMaxChain;
        // Runs from the newest candidate to the oldest. Different byte triples can share a hash,
        // so candidates are compared from their first byte.
        for (int64_t cand = head_[hashAt(pos)]; cand >= 0 && chain-- > 0; cand = prev_[static_cast<size_t>(cand) & (kWindow - 1)]) {
            size_t c = static_cast<size_t>(cand);
            // Beyond the window the distance cannot be encoded, and the candidate's ring slot may
            // already belong to a newer position, so its link must not be followed.
            if (pos - c > static_cast<size_t>(kWindow)) break;
            size_t n = 0;
            while (n < limit && data_[c + n] == data_[pos + n]) ++n;
            // Strictly longer, so among equal lengths the nearest wins and needs no more distance
            // bits. A match may run past pos into itself: in a run of equal bytes, distance 1 can
            // cover up to 258 of them.
            if (static_cast<int>(n) > bestLength) {
                bestLength = static_cast<int>(n);
                bestDistance = static_cast<int>(pos - c);
                if (n == limit) break;
            }
        }
        return bestLength >= kMinMatch ? std::pair{bestLength, bestDistance} : std::pair{0, 0};
    }

private:
    uint32_t hashAt(size_t p) const {
        // Reads three bytes, so callers first check that pos + kMinMatch stays within the data.
        uint32_t v = uint32_t{data_[p]} | (uint32_t{data_[p + 1]} << 8) | (uint32_t{data_[p + 2]} << 16);
        return (v * 2654435761u) >> (32 - kHashBits);
    }

    const uint8_t* data_;
    size_t size_;
    std::vector<int64_t> head_;
    std::vector<int64_t> prev_;
};

void put32(std::vector<uint8_t>& out, uint32_t v) {
    // Most significant byte first, the order PNG fields and the zlib checksum use.
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void appendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is taken after
    // the length is written.
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32(png, crc32(png.data() + start, png.size() - start));
}

}  // namespace

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& table = crcTable();
    // Inverting on entry undoes the inversion of an earlier result, so passing that result back as
    // crc continues the sum over the next piece.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler) {
    uint32_t a = adler & 0xFFFFu, b = adler >> 16;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at every byte keeps both sums below 65521, so neither addition can overflow.
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> zlibCompress(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out{0x78, 0x01};  // deflate with a 32 KiB window, no dictionary
    out.reserve(size / 8 + 64);
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed Huffman codes
    Matcher matcher(data, size);
    for (size_t pos = 0; pos < size;) {
        // Searched before pos is inserted; otherwise the position would find itself at distance 0.
        auto [length, distance] = matcher.find(pos);
        if (length == 0) {
            writeSymbol(w, data[pos]);
            matcher.insert(pos++);
            continue;
        }
        writeMatch(w, length, distance);
        // Every position inside the match is inserted too, so later matches can start in its
        // middle.
        for (int i = 0; i < length; ++i) matcher.insert(pos++);
    }
    writeSymbol(w, 256);
    // The end-of-block symbol above must be out before the flush, and the flush before the
    // checksum, which starts on a whole byte.
    w.flush();
    put32(out, adler32(data, size));
    return out;
}

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    size_t rowBytes = static_cast<size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != rowBytes * static_cast<size_t>(height)) {
        log::error(str("png: a ", width, "x", height, " picture with ", rgba.size(), " bytes cannot be encoded"));
        return {};
    }
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Each row therefore takes rowBytes + 1 bytes: a picture 2 pixels wide has rows of 9.
        raw.push_back(0);  // filter: none
        auto row = rgba.begin() + static_cast<ptrdiff_t>(rowBytes * static_cast<size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<ptrdiff_t>(rowBytes));
    }
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, no filter choice, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlibCompress(raw.data(), raw.size()));
    appendChunk(png, "IEND", {});
    return png;
}

std::vector<uint8_t> encodePng(const Image& image) { return encodePng(image.width(), image.height(), image.bytes()); }

bool writePng(const std::string& path, const Image& image, std::string& error) {
    std::vector<uint8_t> png = encodePng(image);
    if (png.empty()) {
        error = "the picture is empty";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) {
        error = "cannot open '" + path + "' for writing";
        return false;
    }
    // fwrite may only fill a buffer, so flushing here brings out a failed write while it can still
    // be reported.
    if (std::fwrite(png.data(), 1, png.size(), f.get()) != png.size() || std::fflush(f.get()) != 0) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace eng
