#pragma once
// Names compared the way a user types them: without regard to letter case,
// with the German umlauts and ß as plain letters (ä a, ö o, ü u, ß ss) and
// the other accented Latin letters as their base letters. Text is UTF-8;
// characters beyond Latin Extended-A pass unchanged.

#include <string>
#include <string_view>

namespace quorvel::viewer {

// "München" -> "munchen", "Straße" -> "strasse", "ÆRØ" -> "aero".
std::string FoldName(std::string_view utf8);

// A folded name with the umlauts spelled out as two letters taken back to
// their plain letters: "muenchen" -> "munchen", "goettingen" -> "gottingen".
// Folding both what is typed and the names this way lets "muenchen" find
// München; the other key (FoldName alone) keeps "elle" finding Quelle.
std::string FoldSpelledUmlauts(std::string_view folded);

}  // namespace quorvel::viewer
