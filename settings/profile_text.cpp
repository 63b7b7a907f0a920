#include "settings/profile_text.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/ascii_case.h"

namespace quorvel::settings {
namespace {

constexpr std::string_view kNewLine = "\r\n";

bool IsWhite(char c) {
    return (c >= '\t' && c <= '\r') || c == ' ' || c == '\x1a';
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) {
        s.remove_prefix(1);
    }
    return s;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsWhite(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view Trim(std::string_view s) {
    return TrimRight(TrimLeft(s));
}

// The platform hands names and values on as zero-terminated strings.
std::string_view UpToNul(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

// Only ASCII letters have a case here: the platform matches "\xC4" (Ä) and
// "\xE4" (ä) as two names.
bool SameName(std::string_view a, std::string_view b) {
    return base::SameIgnoringCase(a, b);
}

// A name as a caller asks for it.
std::string_view WantedName(std::string_view name) {
    return Trim(UpToNul(name));
}

struct Line {
    std::size_t begin = 0;  // first byte of the line
    std::size_t end = 0;    // first byte of its line end (or of the text's end)
    std::size_t next = 0;   // first byte of the next line
    enum class Kind { kBlank, kSection, kEntry } kind = Kind::kBlank;
    std::string_view name;                  // of the section or the entry
    std::optional<std::string_view> value;  // an entry's, untrimmed of quotes
};

Line ParseLine(std::string_view text, std::size_t begin, std::size_t end, std::size_t next) {
    Line line;
    line.begin = begin;
    line.end = end;
    line.next = next;
    const std::string_view content = TrimLeft(text.substr(begin, end - begin));
    if (content.empty()) {
        return line;
    }
    if (content.front() == '[') {
        const std::size_t close = content.rfind(']');
        if (close != std::string_view::npos && close > 0) {
            line.kind = Line::Kind::kSection;
            line.name = UpToNul(Trim(content.substr(1, close - 1)));
            return line;
        }
    }
    line.kind = Line::Kind::kEntry;
    const std::string_view entry = TrimRight(content);
    const std::size_t equals = entry.find('=');
    line.name = UpToNul(TrimRight(entry.substr(0, equals)));
    if (equals != std::string_view::npos) {
        line.value = TrimLeft(entry.substr(equals + 1));
    }
    return line;
}

std::vector<Line> ParseLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        std::size_t next = end;
        if (end == std::string_view::npos) {
            end = next = text.size();
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            next = end + 2;
        } else {
            next = end + 1;
        }
        lines.push_back(ParseLine(text, begin, end, next));
        begin = next;
    }
    return lines;
}

// The lines [first, last) of a section's body.
struct SectionBody {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The body of the first section named name; the empty name is the part
// before the first section, which is always there.
std::optional<SectionBody> FindSection(const std::vector<Line>& lines, std::string_view name) {
    std::optional<std::size_t> first;
    if (name.empty()) {
        first = 0;
    } else {
        for (std::size_t i = 0; i < lines.size() && !first; ++i) {
            if (lines[i].kind == Line::Kind::kSection && SameName(lines[i].name, name)) {
                first = i + 1;
            }
        }
    }
    if (!first) {
        return std::nullopt;
    }
    std::size_t last = *first;
    while (last < lines.size() && lines[last].kind != Line::Kind::kSection) {
        ++last;
    }
    return SectionBody{*first, last};
}

std::optional<std::size_t> FindEntry(const std::vector<Line>& lines, SectionBody body,
                                     std::string_view key) {
    for (std::size_t i = body.first; i < body.last; ++i) {
        if (lines[i].kind == Line::Kind::kEntry && SameName(lines[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The default as the platform hands it back: without trailing spaces, though
// never shorter than one character.
std::string_view DefaultText(std::string_view defaultValue) {
    std::string_view text = UpToNul(defaultValue);
    while (text.size() > 1 && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view LineEndBefore(std::string_view text, std::size_t pos) {
    const bool ended = pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
    return ended ? std::string_view{} : kNewLine;
}

std::string Spliced(std::string_view text, std::size_t begin, std::size_t end,
                    std::string_view insert) {
    std::string out;
    out.reserve(text.size() + insert.size() + kNewLine.size());
    out.append(text.substr(0, begin));
    out.append(insert);
    out.append(text.substr(end));
    return out;
}

}  // namespace

std::vector<std::string> ProfileKeys(std::string_view text, std::string_view section) {
    const std::vector<Line> lines = ParseLines(text);
    std::vector<std::string> keys;
    // The listing, unlike a read, takes the section's name as it is given.
    if (const auto body = FindSection(lines, UpToNul(section))) {
        for (std::size_t i = body->first; i < body->last; ++i) {
            // Only here is ';' a comment, as the platform lists keys.
            const Line& line = lines[i];
            if (line.kind == Line::Kind::kEntry && line.value && !line.name.empty() &&
                line.name.front() != ';') {
                keys.emplace_back(line.name);
            }
        }
    }
    return keys;
}

std::string WithoutProfileEntry(std::string_view text, std::string_view section,
                                std::string_view key) {
    // Unlike a read or a write, a removal looks on into later sections of
    // the same name when the first lacks the key.
    const std::vector<Line> lines = ParseLines(text);
    bool inSection = Trim(section).empty();
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::kSection) {
            inSection = SameName(line.name, Trim(section));
        } else if (inSection && line.kind == Line::Kind::kEntry && SameName(line.name, Trim(key))) {
            return Spliced(text, line.begin, line.next, {});
        }
    }
    return std::string(text);
}

std::string LookUpProfileValue(std::string_view text, std::string_view section,
                               std::string_view key, std::string_view defaultValue,
                               std::size_t bufferSize) {
    const std::size_t room = bufferSize > 0 ? bufferSize - 1 : 0;
    const std::vector<Line> lines = ParseLines(text);
    std::string_view result = DefaultText(defaultValue);
    if (const auto body = FindSection(lines, WantedName(section))) {
        const auto entry = FindEntry(lines, *body, WantedName(key));
        if (entry && lines[*entry].value) {
            result = WithoutQuotes(UpToNul(*lines[*entry].value));
        }
    }
    return std::string(result.substr(0, room));
}

std::vector<ProfileEntry> ProfileEntries(std::string_view text, std::string_view section) {
    const std::vector<Line> lines = ParseLines(text);
    std::vector<ProfileEntry> entries;
    if (const auto body = FindSection(lines, WantedName(section))) {
        for (std::size_t i = body->first; i < body->last; ++i) {
            const Line& line = lines[i];
            if (line.kind != Line::Kind::kEntry) {
                continue;
            }
            ProfileEntry entry{std::string(line.name), std::nullopt, i + 1};
            if (line.value) {
                entry.Value = std::string(WithoutQuotes(UpToNul(*line.value)));
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value) {
    const auto breaksLine = [](std::string_view s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    const std::string_view keyText = TrimLeft(key);
    return !breaksLine(section) && !breaksLine(key) && !breaksLine(value) &&
           key.find('=') == std::string_view::npos && (keyText.empty() || keyText.front() != '[');
}

std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value) {
    const std::vector<Line> lines = ParseLines(text);
    const std::string_view newValue = TrimLeft(value);
    const auto body = FindSection(lines, Trim(section));
    if (!body) {
        const std::string added = std::string(LineEndBefore(text, text.size())) + "[" +
                                  std::string(TrimLeft(section)) + "]" + std::string(kNewLine) +
                                  std::string(TrimLeft(key)) + "=" + std::string(newValue) +
                                  std::string(kNewLine);
        return Spliced(text, text.size(), text.size(), added);
    }
    if (const auto found = FindEntry(lines, *body, Trim(key))) {
        const Line& line = lines[*found];
        if (line.value && UpToNul(*line.value) == newValue) {
            return std::string(text);
        }
        const std::string replaced = std::string(line.name) + "=" + std::string(newValue);
        return Spliced(text, line.begin, line.end, replaced);
    }
    // A new entry follows the last non-blank line of its section, so the
    // blank lines that part sections stay where they are.
    std::size_t after = body->last;
    while (after > body->first && lines[after - 1].kind == Line::Kind::kBlank) {
        --after;
    }
    const std::size_t at = after > 0 ? lines[after - 1].next : 0;
    const std::string added = std::string(LineEndBefore(text, at)) + std::string(TrimLeft(key)) +
                              "=" + std::string(newValue) + std::string(kNewLine);
    return Spliced(text, at, at, added);
}

}  // namespace quorvel::settings
