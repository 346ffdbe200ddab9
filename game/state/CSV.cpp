/*
 * Turns a comma-separated file into rows of text cells and converts single cells to numbers on
 * demand. loadFile reads the whole file into one string, parseTable cuts it into rows and
 * splitCells cuts each row into cells, which stay in m_ArrayData until the next load. The getters
 * only read that table: getInt and getFloat fetch their cell through getString and convert it
 * afresh on each call, so a bad number shows up when it is read and not when the file is loaded.
 */
#include "game/state/CSV.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// There is one more cell than there are commas: "a,,b" gives "a", "" and "b", "a," gives "a" and
// "", and an empty line gives one empty cell.
std::vector<std::string> splitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t begin = 0;
    for (;;) {
        const size_t comma = line.find(',', begin);
        if (comma == std::string_view::npos) break;
        cells.emplace_back(line.substr(begin, comma - begin));
        begin = comma + 1;
    }
    cells.emplace_back(line.substr(begin));
    return cells;
}

// Lines as a text reader sees them: LF, CR and CRLF each end one line, and the end of the text
// ends the last line only if something stands on it.
std::vector<std::vector<std::string>> parseTable(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::vector<std::string>> rows;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            rows.push_back(splitCells(text.substr(begin)));
            break;
        }
        rows.push_back(splitCells(text.substr(begin, end - begin)));
        begin = end + 1;
        // The LF of a CRLF pair is stepped over here, or it would count as an empty row of its
        // own. "a\r\n\r\nb" thus gives three rows: "a", an empty one and "b".
        if (text[end] == '\r' && begin < text.size() && text[begin] == '\n') ++begin;
    }
    return rows;
}

// No value means the file could not be opened, while an empty string stands for an empty file or
// one whose reading broke off, so loadFile reports only the first case as not found.
std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    // On Linux a directory can be opened as a stream and fails only when read, so it is turned
    // away beforehand. An error in this check counts as "not a directory" and leaves the verdict
    // to the open below.
    if (std::filesystem::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    eng::log::info("file finded!");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        eng::log::error(eng::str("table ", file.string(), ": reading stopped part way; the table stays empty"));
        return std::string();
    }
    return text;
}

std::string_view trimBlanks(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\v\f";
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// The whole cell must be one number: " 42 " gives 42, but "42x", "4 2" and a blank cell give
// nothing, and neither does a value outside the range of Number.
template <class Number>
std::optional<Number> parseNumber(std::string_view cell) {
    std::string_view s = trimBlanks(cell);
    // from_chars takes a leading minus but no plus, so the plus is removed by hand. Without the
    // test for a minus behind it, "+-5" would be read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    Number v{};
    const char* last = s.data() + s.size();
    auto [end, ec] = std::from_chars(s.data(), last, v);
    if (s.empty() || ec != std::errc() || end != last) return std::nullopt;
    return v;
}

}  // namespace

CSV& CSV::GetInstance() {
    if (!csv) csv = std::make_unique<CSV>();
    return *csv;
}

void CSV::loadFile(std::string_view path, std::string_view fileName) {
    // The old table goes first, so a failed load never leaves the previous file's cells behind.
    m_ArrayData.clear();
    const std::filesystem::path file(std::string(path) + "//" + std::string(fileName));
    const std::optional<std::string> text = readWholeFile(file);
    if (!text) {
        eng::log::info("I can't find file!");
        return;
    }
    m_ArrayData = parseTable(*text);
}

std::optional<std::string> CSV::getString(int row, int col) const {
    // The signs are tested before the casts, because a negative index cast to size_t would become
    // a huge one.
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= m_ArrayData.size()) return std::nullopt;
    const std::vector<std::string>& cells = m_ArrayData[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= cells.size()) return std::nullopt;
    return cells[static_cast<size_t>(col)];
}

std::optional<int32_t> CSV::getInt(int row, int col) const {
    const std::optional<std::string> cell = getString(row, col);
    return cell ? parseNumber<int32_t>(*cell) : std::nullopt;
}

std::optional<float> CSV::getFloat(int row, int col) const {
    const std::optional<std::string> cell = getString(row, col);
    if (!cell) return std::nullopt;
    const std::optional<float> v = parseNumber<float>(*cell);
    // from_chars also reads "inf" and "nan" as floats, and both are dropped here.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace game
