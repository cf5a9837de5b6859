#include "JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Json(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

TEST(JsonTextTest, EscapesQuotesBackslashesAndControls) {
    EXPECT_EQ(Json(""), "\"\"");
    EXPECT_EQ(Json("&H\"A\\B"), R"("&H\"A\\B")");
    // The length 5 keeps the trailing NUL, where a plain string literal would end.
    EXPECT_EQ(Json(std::string("\t\n\x1F\x7F\0", 5)), R"("\u0009\u000a\u001f\u007f\u0000")");
}

TEST(JsonTextTest, KeepsValidUtf8AndReplacesEveryOtherByte) {
    // A narrow no-break space (a thousands separator), a four-byte character.
    EXPECT_EQ(Json("1\xE2\x80\xAF"
                   "000 \xF0\x9F\x98\x80"),
              "\"1\xE2\x80\xAF"
              "000 \xF0\x9F\x98\x80\"");
    const struct {
        const char* text;
        const char* json;
    } invalid[] = {
        {"\xFF", R"("\ufffd")"},
        {"\xC0\xAF", R"("\ufffd\ufffd")"},                     // overlong "/"
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},           // a surrogate
        {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"}, // above U+10FFFF
        {"a\xE2\x80", R"("a\ufffd\ufffd")"},                   // cut short at the end
        {"\xE2\x80x", R"("\ufffd\ufffdx")"},
    };
    // Each bad byte is replaced on its own, so a three-byte surrogate gives three replacements and
    // a cut-short sequence gives one for each byte present.
    for (const auto& c : invalid) {
        EXPECT_EQ(Json(c.text), c.json);
    }
}

} // namespace
