// A recursive descent over the text; the depth is bounded so that a hostile
// file of nested tags ends in a refusal, not in a stack overflow.

#include "viewer/core/plan/xml_scanner.h"

#include <charconv>

#include "base/utf16.h"

namespace quorvel::viewer::plan {
namespace {

// Element refuses a depth above this; the root is depth 0, so at most 65 levels nest.
constexpr int kDeepest = 64;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every byte but white space and the markup delimiters counts, so names are not checked against
// XML's name rules, and the bytes of multi-byte UTF-8 characters pass.
bool IsNameChar(char c) {
    return !IsSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' &&
           c != '&';
}

// The character of an entity's name between '&' and ';'; false for others.
bool AppendEntity(std::string& out, std::string_view name) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, character] : kNamed) {
        if (name == entity) {
            out += character;
            return true;
        }
    }
    // A numeric reference is hexadecimal after "#x" and decimal after "#": "#x41" and "#65" both
    // give 'A'. from_chars must use every digit. Zero, values above 0x10FFFF and surrogates are
    // refused. A name without '#', such as "nbsp", fails the starts_with('#') test and is refused.
    const bool hex = name.starts_with("#x");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    unsigned long code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (!name.starts_with('#') || digits.empty() || error != std::errc() ||
        end != digits.data() + digits.size() || code == 0 || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return false;
    }
    base::AppendUtf8(out, static_cast<char32_t>(code));
    return true;
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    // The root must be the first '<' after any declarations, comments and instructions. After the
    // root only more of those may follow. On any failure the fault's line is line_, where scanning
    // stopped.
    XmlDocument Document() {
        SkipMisc();
        auto root = Rest().starts_with('<') ? Element(0) : std::nullopt;
        SkipMisc();
        if (!root || pos_ != text_.size()) {
            return {std::nullopt, {line_}};
        }
        return {std::move(root), {}};
    }

  private:
    std::string_view Rest() const { return text_.substr(pos_); }

    // pos_ moves only here, and each newline passed is counted, so line_ is always the line of
    // pos_. The loop stops at the end of the text.
    void Advance(std::size_t count) {
        for (std::size_t i = 0; i < count && pos_ < text_.size(); ++i) {
            line_ += text_[pos_++] == '\n' ? 1 : 0;
        }
    }

    // Past the first end after the opening; false when it never comes.
    bool SkipPast(std::string_view end) {
        // On failure pos_ is left where it was.
        const std::size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) {
            return false;
        }
        Advance(found + end.size() - pos_);
        return true;
    }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            Advance(1);
        }
    }

    // White space, declarations, comments and instructions between elements.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            const std::string_view rest = Rest();
            // A DOCTYPE is passed over up to its first '>'.
            const bool skipped = rest.starts_with("<?")     ? SkipPast("?>")
                                 : rest.starts_with("<!--") ? SkipPast("-->")
                                 : rest.starts_with("<!D")  ? SkipPast(">")
                                                            : false;
            if (!skipped) {
                return;
            }
        }
    }

    std::string Name() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            Advance(1);
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    // Text up to one of the stops, entities decoded; nothing for a broken one.
    std::optional<std::string> Characters(std::string_view stops) {
        std::string out;
        while (pos_ < text_.size() && stops.find(text_[pos_]) == std::string_view::npos) {
            if (text_[pos_] != '&') {
                out += text_[pos_];
                Advance(1);
                continue;
            }
            const std::size_t semicolon = text_.find(';', pos_);
            if (semicolon == std::string_view::npos ||
                !AppendEntity(out, text_.substr(pos_ + 1, semicolon - pos_ - 1))) {
                return std::nullopt;
            }
            Advance(semicolon + 1 - pos_);
        }
        return out;
    }

    // Returns at '>' or "/>" without consuming either, so Element can tell an empty element from
    // one with content. A value ends only at its own quote and may hold the other quote. For a
    // repeated attribute name, emplace keeps the first value.
    bool Attributes(XmlElement& element) {
        for (;;) {
            SkipSpace();
            if (Rest().starts_with('>') || Rest().starts_with("/>")) {
                return true;
            }
            const std::string name = Name();
            SkipSpace();
            if (name.empty() || !Rest().starts_with('=')) {
                return false;
            }
            Advance(1);
            SkipSpace();
            const char quote = pos_ < text_.size() ? text_[pos_] : '\0';
            if (quote != '"' && quote != '\'') {
                return false;
            }
            Advance(1);
            auto value = Characters(std::string_view(&quote, 1));
            if (!value || !Rest().starts_with(quote)) {
                return false;
            }
            Advance(1);
            element.Attributes.emplace(name, std::move(*value));
        }
    }

    // What lies between an element's tags, up to its end tag.
    bool Content(XmlElement& element, int depth) {
        for (;;) {
            auto text = Characters("<");
            if (!text || pos_ == text_.size()) {
                return false;
            }
            element.Text += *text;
            const std::string_view rest = Rest();
            if (rest.starts_with("</")) {
                Advance(2);
                const bool same = Name() == element.Name;
                SkipSpace();
                if (!same || !Rest().starts_with('>')) {
                    return false;
                }
                Advance(1);
                return true;
            }
            if (rest.starts_with("<![CDATA[")) {
                const std::size_t end = text_.find("]]>", pos_);
                if (end == std::string_view::npos) {
                    return false;
                }
                // The 9 skips "<![CDATA["; the section's bytes are added raw, without entity
                // decoding.
                element.Text += text_.substr(pos_ + 9, end - pos_ - 9);
                Advance(end + 3 - pos_);
            } else if (rest.starts_with("<!--") || rest.starts_with("<?")) {
                if (!SkipPast(rest.starts_with("<?") ? "?>" : "-->")) {
                    return false;
                }
            } else {
                // Anything else starting with '<' is taken as a child one level deeper, which is
                // where kDeepest bites.
                auto child = Element(depth + 1);
                if (!child) {
                    return false;
                }
                element.Children.push_back(std::move(*child));
            }
        }
    }

    // Called with pos_ on '<'. The element's line is taken before moving. After Attributes the
    // text begins with "/>" or '>', and the Advance(1) passes the '>'.
    std::optional<XmlElement> Element(int depth) {
        if (depth > kDeepest) {
            return std::nullopt;
        }
        XmlElement element;
        element.Line = line_;
        Advance(1);
        element.Name = Name();
        if (element.Name.empty() || !Attributes(element)) {
            return std::nullopt;
        }
        if (Rest().starts_with("/>")) {
            Advance(2);
            return element;
        }
        Advance(1);
        if (!Content(element, depth)) {
            return std::nullopt;
        }
        return element;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

}  // namespace

// A linear search over the children in document order.
const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const XmlElement& child : Children) {
        if (child.Name == name) {
            return &child;
        }
    }
    return nullptr;
}

XmlDocument ParseXml(std::string_view text) {
    // A UTF-8 byte order mark is dropped, since the root must start at the first '<'. It holds no
    // newline, so line numbers are unaffected.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return Parser(text).Document();
}

}  // namespace quorvel::viewer::plan
