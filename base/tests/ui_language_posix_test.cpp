/*
 * Checks SystemUiLocale against the POSIX variables LC_ALL, LC_MESSAGES and LANG. A
 * LocaleVariables instance saves all three when it is made and restores them when it goes, while
 * its static Set writes or unsets one variable for each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "base/ui_language.h"

namespace quorvel::base {
namespace {

// Sets the three variables for one case and puts them back afterwards.
class LocaleVariables {
  public:
    LocaleVariables() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // A missing variable is saved as nullopt, apart from an empty one, so restoring it
            // unsets it rather than setting it to empty.
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~LocaleVariables() {
        for (int i = 0; i < 3; ++i) {
            Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    // Not copyable, because two copies would each restore the same variables.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    static void Set(int i, const char* value) {
        if (value == nullptr) {
            unsetenv(kNames[i]);
        } else {
            setenv(kNames[i], value, 1);
        }
    }

    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

  private:
    std::optional<std::string> saved_[3];
};

struct VariablesCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* locale;
};

TEST(SystemUiLocale, LcAllOverLcMessagesOverLangTheFirstNotEmpty) {
    // An empty value counts as unset, as the fourth case shows; with none of the three set, the
    // expected locale is empty.
    const VariablesCase cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
        {nullptr, "en_GB.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8"},
        {"de_AT.UTF-8", "en_GB.UTF-8", "C", "de_AT.UTF-8"},
        {"", "", "de_CH", "de_CH"},
        {nullptr, nullptr, nullptr, ""},
    };
    const LocaleVariables keep;
    for (const VariablesCase& c : cases) {
        LocaleVariables::Set(0, c.lcAll);
        LocaleVariables::Set(1, c.lcMessages);
        LocaleVariables::Set(2, c.lang);
        EXPECT_EQ(SystemUiLocale(), c.locale) << c.locale;
    }
}

}  // namespace
}  // namespace quorvel::base
