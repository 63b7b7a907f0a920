/*
 * Switches C's LC_NUMERIC to the first German locale name that setlocale accepts, trying several
 * spellings. It first copies the current locale name into a string, because later setlocale calls
 * may overwrite the buffer it points to. The destructor restores that saved name.
 */
#include "testkit/german_numbers.h"

#include <clocale>

namespace quorvel::testkit {

GermanNumbers::GermanNumbers() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252", "de-DE"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            active_ = true;
            return;
        }
    }
}

GermanNumbers::~GermanNumbers() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
}

}  // namespace quorvel::testkit
