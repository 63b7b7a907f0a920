#pragma once
// Just enough XML for the later form of plan files: elements with their
// attributes and text, each with the line it starts on. Declarations,
// comments and processing instructions are passed over; CDATA is text; the
// five predefined entities and numeric character references are decoded.
// No namespaces, no DTD: a file needing more is no plan file.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::viewer::plan {

struct XmlElement {
    std::string Name;
    std::map<std::string, std::string> Attributes;
    std::string Text;  // the text directly inside, outside child elements
    std::size_t Line = 1;
    std::vector<XmlElement> Children;

    // The first child named name; nullptr without one.
    const XmlElement* Child(std::string_view name) const;
};

struct XmlFault {
    std::size_t Line = 1;
};

// The root element of text, or the line of the first fault: a tag left open
// or closed by another name, a broken tag or entity, text after the root.
struct XmlDocument {
    std::optional<XmlElement> Root;
    XmlFault Fault;
};
XmlDocument ParseXml(std::string_view text);

}  // namespace quorvel::viewer::plan
