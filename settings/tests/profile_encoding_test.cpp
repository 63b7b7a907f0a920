// config.ini's bytes in the file's own encoding, where no platform can be
// asked: a UTF-16 file with an odd last byte. The platform reads that byte's
// partner from past the file's end (zero as a rule; under Wine it was once
// 0xFF), so the rule of our own is held here, on every platform.

#include "settings/profile_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/profile_store.h"
#include "settings/tests/utf16_file.h"

namespace quorvel::settings {
namespace {

TEST(ProfileEncoding, AnOddLastByteOfAUtf16FileIsOneMoreUnitWithAZeroPartner) {
    const std::string file = Utf16File(u"[s]\r\nk=1") + "x";
    EXPECT_EQ(LookUpProfileFileValue(file, "s", "k", "", kReadBufferSize), "1x");
    const auto written = WithProfileFileValue(file, "s", "j", "2");
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(written.value(), Utf16File(u"[s]\r\nk=1x\r\nj=2\r\n"));
}

}  // namespace
}  // namespace quorvel::settings
