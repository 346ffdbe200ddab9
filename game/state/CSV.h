#pragma once
// A comma-separated table of text cells, read from a file, handed out one cell at a time.
//
// The format is the plainest there is: a line ends at LF, CR or CRLF; every comma separates two
// cells (there is no quoting or escaping); cells are kept as they stand, blanks included; an empty
// line is a row of one empty cell; rows may have different lengths. A UTF-8 byte-order mark at the
// start of the file is not part of the first cell.
//
// Reads never fail loudly: a cell outside the table, or a cell that is not a number for getInt and
// getFloat, gives no value, and the caller skips what depended on it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CSV {
public:
    // The single table, created empty on the first call.
    static CSV& GetInstance();

    // Replaces the table with the file path + "//" + fileName. A file that cannot be opened or
    // read is logged and leaves the table empty.
    void loadFile(std::string_view path, std::string_view fileName);

    std::optional<std::string> getString(int row, int col) const;
    // Decimal integer that fits 32 bits; blanks around it and a leading sign are allowed.
    std::optional<int32_t> getInt(int row, int col) const;
    // Finite float with '.' as the decimal point whatever the locale; blanks, sign and exponent
    // are allowed.
    std::optional<float> getFloat(int row, int col) const;

    // Row 0 is the file's first line; cell 0 the text before its first comma.
    std::vector<std::vector<std::string>> m_ArrayData;

    static inline std::unique_ptr<CSV> csv;
};

}  // namespace game
