/*
 * Checks the PNG writer by reading its output back with a small decoder of its own, so that a
 * mistake in the encoder is not repeated in the check. decode() walks the chunks, verifies their
 * CRCs, joins the image data and hands the deflate body to Inflater, then checks the Adler-32 and
 * strips the filter bytes from the rows. The tests compare the result with the source picture's
 * bytes, and also cover compression, rejected input and writing to disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/PngWriter.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempFolder.h"

using namespace eng;

namespace {

// An inflater written from the format's description, for stored and fixed-Huffman blocks (what
// the writer makes); anything else fails the decode.
class Inflater {
public:
    // Keeps only a reference, so the input vector must outlive the inflater.
    explicit Inflater(const std::vector<uint8_t>& in) : in_(in) {}

    // Decodes block after block until one carries the final-block bit. Types 2 and 3 give up at
    // once.
    std::optional<std::vector<uint8_t>> run() {
        std::vector<uint8_t> out;
        bool last = false;
        while (!last) {
            last = bits(1) == 1;
            uint32_t type = bits(2);
            if (type == 0 ? !stored(out) : type == 1 ? !fixed(out) : true) return std::nullopt;
            // A stored block that runs out of input still returns true, padded with zeros, so the
            // flag has to be checked here as well.
            if (bad_) return std::nullopt;
        }
        return out;
    }

private:
    // Takes bits from the lowest of each byte upwards, and the first one read becomes the lowest
    // of the result. From a first byte of 0x63, bits(1) gives 1 and then bits(2) gives 1: a final
    // block with fixed codes. Past the end it sets bad_ and returns 0.
    uint32_t bits(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (pos_ / 8 >= in_.size()) {
                bad_ = true;
                return 0;
            }
            v |= ((in_[pos_ / 8] >> (pos_ % 8)) & 1u) << i;
            ++pos_;
        }
        return v;
    }
    // Huffman codes arrive first bit first.
    uint32_t codeBits(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | bits(1);
        return v;
    }
    // Reads the shortest code length first and adds a bit only when the value fits no shorter
    // code. For 'A' the code is 0x71: its first seven bits are 0x38, above 0x17, the eighth makes
    // 0x71, and taking off 0x30 leaves 65. The nine-bit codes run from 0x190 to 0x1FF and give 144
    // to 255.
    int literal() {
        uint32_t c = codeBits(7);
        if (c <= 0x17) return static_cast<int>(256 + c);
        c = (c << 1) | bits(1);
        if (c >= 0x30 && c <= 0xBF) return static_cast<int>(c - 0x30);
        if (c >= 0xC0 && c <= 0xC7) return static_cast<int>(280 + c - 0xC0);
        c = (c << 1) | bits(1);
        return static_cast<int>(144 + c - 0x190);
    }
    bool stored(std::vector<uint8_t>& out) {
        // Stored data starts on a byte boundary: from bit 3 this moves to bit 8, and from bit 8 it
        // stays.
        pos_ = (pos_ + 7) / 8 * 8;
        uint32_t len = bits(16), nlen = bits(16);
        if ((len ^ 0xFFFFu) != nlen) return false;
        for (uint32_t i = 0; i < len; ++i) out.push_back(static_cast<uint8_t>(bits(8)));
        return true;
    }
    bool fixed(std::vector<uint8_t>& out) {
        static const int lenBase[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
                                      67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int lenExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (;;) {
            int sym = literal();
            // Past the end every bit reads as 0, and seven zeros are the code for 256, the end of
            // a block; bad_ tells a truncated stream from a finished one. Symbols 286 and 287 have
            // codes but no meaning.
            if (bad_ || sym > 285) return false;
            if (sym < 256) {
                out.push_back(static_cast<uint8_t>(sym));
                continue;
            }
            if (sym == 256) return true;
            int l = sym - 257;
            // Symbol 265 gives l = 8: base 11 and one extra bit, so a length of 11 or 12.
            int length = lenBase[l] + static_cast<int>(bits(lenExtra[l]));
            int d = static_cast<int>(codeBits(5));
            if (d > 29) return false;
            // From 4 on, two codes share each number of extra bits. Code 4 has one and base 5,
            // code 5 has one and base 7; code 29 has 13 and base 24577, which reaches 32768 at
            // most.
            int extra = d < 4 ? 0 : d / 2 - 1;
            int base = d < 4 ? d + 1 : ((2 + d % 2) << extra) + 1;
            int distance = base + static_cast<int>(bits(extra));
            // A match may not reach back before the first byte of output.
            if (distance > static_cast<int>(out.size())) return false;
            // Copies byte by byte because a match may overlap its own output: distance 1 with
            // length 5 repeats the last byte five times.
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - static_cast<size_t>(distance)]);
        }
    }

    const std::vector<uint8_t>& in_;
    size_t pos_ = 0;
    bool bad_ = false;
};

// The caller must have checked that four bytes are there from this position on.
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Decoded {
    std::vector<std::string> chunks;
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> header;
    std::vector<uint8_t> rgba;
    // Empty when all checks passed; otherwise it names the first that failed, and the other fields
    // hold what was read until then.
    std::string fault;
};

// Reads a PNG the way a viewer does: signature, chunks with their CRCs, the zlib stream and its
// Adler-32, then unfiltered RGBA rows.
Decoded decode(const std::vector<uint8_t>& png) {
    Decoded d;
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The comma expression sets the fault and then returns d; the later checks do the same.
    if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) return d.fault = "signature", d;
    std::vector<uint8_t> z;
    // Twelve bytes are a chunk's fixed part: length, type and CRC, four each.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t len = be32(png, at);
        if (at + 12 + len > png.size()) return d.fault = "chunk runs past the end", d;
        std::string type(png.begin() + static_cast<ptrdiff_t>(at + 4), png.begin() + static_cast<ptrdiff_t>(at + 8));
        // The CRC covers the type and the data but not the length, hence the start at +4 and the
        // four extra bytes.
        if (crc32(png.data() + at + 4, len + 4) != be32(png, at + 8 + len)) return d.fault = "CRC of " + type, d;
        std::vector<uint8_t> data(png.begin() + static_cast<ptrdiff_t>(at + 8), png.begin() + static_cast<ptrdiff_t>(at + 8 + len));
        if (type == "IHDR") d.header = data;
        if (type == "IDAT") z.insert(z.end(), data.begin(), data.end());
        d.chunks.push_back(type);
        at += 12 + len;
    }
    if (d.header.size() != 13) return d.fault = "IHDR", d;
    d.width = be32(d.header, 0);
    d.height = be32(d.header, 4);
    // At least two header bytes and four of Adler-32. Read as one big-endian number the header
    // must divide by 31, as 0x7801 = 30721 = 31 * 991 does, and the low four bits must name
    // deflate.
    if (z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[0] & 0x0F) != 8) return d.fault = "zlib header", d;
    std::vector<uint8_t> body(z.begin() + 2, z.end() - 4);
    std::optional<std::vector<uint8_t>> raw = Inflater(body).run();
    if (!raw) return d.fault = "deflate", d;
    if (adler32(raw->data(), raw->size()) != be32(z, z.size() - 4)) return d.fault = "Adler-32", d;
    size_t row = size_t{d.width} * 4;
    // Each row has one filter byte before its pixels: 300 x 200 makes 1201 * 200 = 240200 bytes.
    if (raw->size() != (row + 1) * d.height) return d.fault = "image size", d;
    for (uint32_t y = 0; y < d.height; ++y) {
        if ((*raw)[y * (row + 1)] != 0) return d.fault = "filter", d;
        auto r = raw->begin() + static_cast<ptrdiff_t>(y * (row + 1) + 1);
        d.rgba.insert(d.rgba.end(), r, r + static_cast<ptrdiff_t>(row));
    }
    return d;
}

// Flat areas (long matches), noise (literals) and a gradient, over more than one window's length.
Image testPicture(int w, int h) {
    Image img(w, h);
    // The fixed seed gives the same noise in each run.
    Random random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba8 c{20, 40, 60, 255};
            if (y % 50 < 10) c = {static_cast<uint8_t>(random.range(0, 256)), static_cast<uint8_t>(random.range(0, 256)),
                                  static_cast<uint8_t>(random.range(0, 256)), static_cast<uint8_t>(random.range(0, 256))};
            else if (x > w / 2) c = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 128, 200};
            img.setPixel(x, y, c);
        }
    return img;
}

TEST(PngWriter, ChecksumsMatchTheirPublishedCheckValues) {
    const std::string nine = "123456789";
    const auto* p = reinterpret_cast<const uint8_t*>(nine.data());
    EXPECT_EQ(crc32(p, nine.size()), 0xCBF43926u);
    EXPECT_EQ(adler32(reinterpret_cast<const uint8_t*>("Wikipedia"), 9), 0x11E60398u);
    EXPECT_EQ(crc32(p + 4, 5, crc32(p, 4)), 0xCBF43926u) << "a CRC goes on over several pieces";
}

TEST(PngWriter, ItsFilesDecodeToThePicturePixelForPixel) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{300, 200}}) {
        Image img = testPicture(w, h);
        Decoded d = decode(encodePng(img));
        // Stops here on a fault, because the header may then be too short for the slice taken
        // below.
        ASSERT_EQ(d.fault, "") << w << "x" << h;
        EXPECT_EQ(d.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        EXPECT_EQ(d.width, static_cast<uint32_t>(w));
        EXPECT_EQ(d.height, static_cast<uint32_t>(h));
        EXPECT_EQ((std::vector<uint8_t>(d.header.begin() + 8, d.header.end())), (std::vector<uint8_t>{8, 6, 0, 0, 0}))
            << "8-bit RGBA, not interlaced";
        EXPECT_EQ(d.rgba, img.bytes()) << w << "x" << h;
    }
}

TEST(PngWriter, AFlatScreenCompressesToAFractionOfItsSize) {
    Image img(1080, 1920);
    img.fill({0, 0, 0, 255});
    std::vector<uint8_t> png = encodePng(img);
    // The limit is 82944 of 8294400 bytes. With fixed codes a match of 258 bytes costs at least 13
    // bits, so even the best result is about 52000 bytes.
    EXPECT_LT(png.size(), img.bytes().size() / 100);
    EXPECT_EQ(decode(png).rgba, img.bytes());
}

TEST(PngWriter, AnEmptyOrMismatchedPictureGivesNoBytes) {
    testing_support::LogCapture log;
    EXPECT_TRUE(encodePng(Image(0, 5)).empty());
    EXPECT_TRUE(encodePng(2, 2, std::vector<uint8_t>(15)).empty()) << "a buffer one byte short";
    // Counted before writePng() is called, so only the two encodings above can have logged.
    EXPECT_EQ(log.count("cannot be encoded"), 2u);
    std::string error;
    EXPECT_FALSE(writePng(testing_support::scratchDir() + "never-written.png", Image(), error));
    EXPECT_FALSE(error.empty());
}

TEST(PngWriter, WritesTheFileOrSaysWhyNot) {
    std::string path = testing_support::scratchDir() + "png-writer-test.png";
    std::string error;
    Image img = testPicture(40, 30);
    ASSERT_TRUE(writePng(path, img, error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(decode(bytes).rgba, img.bytes());
    std::remove(path.c_str());
    EXPECT_FALSE(writePng("/nonexistent-folder/x.png", img, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

}  // namespace
