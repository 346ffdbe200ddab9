/*
 * Turns colour markup into runs of text in three steps: tokenize cuts it into text and tags,
 * demoteUnmatched turns tags without a partner back into text, and parseRichText walks the tokens
 * with a stack of colours. The order matters, since the walk pops a colour at each closing tag
 * without checking. Tokens are views into the markup, so it must outlive them; the runs own
 * copies.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace eng::ui {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool startsWithNoCase(std::string_view s, size_t at, std::string_view prefix) {
    // Needs at <= s.size(), or the unsigned subtraction would wrap. The prefix must be in lower
    // case, since only the text is lowered.
    if (s.size() - at < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != prefix[i]) return false;
    return true;
}

enum class Kind { Text, Open, Close };

struct Token {
    Kind kind = Kind::Text;
    std::string_view raw;  // the characters as they stand in the markup
    Color color;           // for Open
};

// Reads a well-formed tag at `at`, if there is one.
std::optional<Token> readTag(std::string_view s, size_t at) {
    if (startsWithNoCase(s, at, kClose)) return Token{Kind::Close, s.substr(at, kClose.size()), {}};
    if (!startsWithNoCase(s, at, kOpen)) return std::nullopt;
    // The first '>' ends the tag. In "<color=<color=#FF0000>" the outer attempt fails on its
    // colour, and the scan then goes on one character at a time and finds the inner tag.
    size_t end = s.find('>', at + kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    auto color = parseHexColor(s.substr(at + kOpen.size(), end - at - kOpen.size()));
    if (!color) return std::nullopt;
    return Token{Kind::Open, s.substr(at, end + 1 - at), *color};
}

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t textStart = 0;
    auto flushText = [&](size_t upTo) {
        if (upTo > textStart) out.push_back({Kind::Text, s.substr(textStart, upTo - textStart), {}});
    };
    for (size_t i = 0; i < s.size();) {
        std::optional<Token> tag = s[i] == '<' ? readTag(s, i) : std::nullopt;
        if (!tag) {
            ++i;
            continue;
        }
        flushText(i);
        out.push_back(*tag);
        i += tag->raw.size();
        textStart = i;
    }
    flushText(s.size());
    return out;
}

// Tags without a partner become text, so that what the player sees never loses characters.
void demoteUnmatched(std::vector<Token>& tokens) {
    // Indexes of the opening tags still waiting for a partner. A closing tag takes the latest one,
    // so with two opened and one closed, the outer tag becomes text and the inner one keeps its
    // colour.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Kind::Close) {
            if (open.empty())
                tokens[i].kind = Kind::Text;
            else
                open.pop_back();
        }
    }
    for (size_t i : open) tokens[i].kind = Kind::Text;
}

void append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // A demoted tag is a token of its own beside its neighbours; merging joins them into one run
    // again.
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), color});
}

}  // namespace

std::optional<Color> parseHexColor(std::string_view s) {
    // The length is tested first, so s[0] is not read from an empty string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give three channels and leave alpha at 1; nine give four. The digits "80"
    // become 128 / 255, about 0.5.
    for (size_t c = 0; c * 2 + 1 < s.size(); ++c) {
        int hi = hexDigit(s[1 + c * 2]);
        int lo = hexDigit(s[2 + c * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> parseRichText(std::string_view markup, Color base) {
    std::vector<Token> tokens = tokenize(markup);
    demoteUnmatched(tokens);
    std::vector<TextRun> runs;
    // The base colour stays at the bottom: after demotion every closing tag has an opening one
    // before it, so back() always has a colour to return.
    std::vector<Color> colors{base};
    for (const Token& t : tokens) {
        if (t.kind == Kind::Open)
            colors.push_back(t.color);
        else if (t.kind == Kind::Close)
            colors.pop_back();
        else
            append(runs, t.raw, colors.back());
    }
    return runs;
}

std::vector<TextRun> colouredRuns(std::string_view text, bool richText, Color base) {
    // Markup off gives one run even for an empty text; markup on gives none for it.
    if (!richText) return {{std::string(text), base}};
    std::vector<TextRun> out = parseRichText(text, base);
    // Runs in the base colour already carry its alpha. Multiplying them again would turn 0.5 into
    // 0.25.
    for (TextRun& r : out)
        if (!(r.color == base)) r.color.a *= base.a;
    return out;
}

std::string stripRichText(std::string_view markup) {
    std::string out;
    for (const TextRun& r : parseRichText(markup, Color::white())) out += r.text;
    return out;
}

}  // namespace eng::ui
