/*
 * Checks the text and number helpers, which need no run state here: formatting and parsing,
 * saturating and rounding arithmetic, UTF-8, splitting, web encodings, MD5 and Guids. Many tests
 * walk a table of inputs and expected results and print the input when one fails, so a new case is
 * usually one more row.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/guid.h"
#include "platform/md5.h"
#include "platform/number_text.h"
#include "platform/saturating.h"
#include "platform/text_tools.h"
#include "platform/utf8.h"

namespace {

using NumberText::Format;
using testing::ElementsAre;

TEST(NumberText, KeepsSevenDigitsOfAFloatAndFifteenOfADouble) {
  // An eighth digit switches to an exponent and is rounded away, as in 1.234568E+07. Negative zero
  // loses its sign.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},   {1e-6f, "1E-06"},       {0.0001f, "0.0001"},
      {-0.0f, "0"},    {1234567.f, "1234567"}, {12345678.f, "1.234568E+07"},
      {-2.5f, "-2.5"}, {NAN, "NaN"},           {-INFINITY, "-Infinity"}};
  for (auto [value, text] : cases) EXPECT_EQ(Format(value), text);
  // The sum is really 0.30000000000000004; fifteen digits round that to 0.3.
  EXPECT_EQ(Format(0.1 + 0.2), "0.3");
  EXPECT_EQ(Format(1.0 / 3), "0.333333333333333");
}

TEST(NumberText, FollowsPatterns) {
  // Halves go away from zero, 2.5 to 3. The nearest float to 0.35 lies just below it and still
  // gives 0.4, so rounding starts from the short decimal form. A result of zero has no minus sign.
  const std::tuple<float, const char*, const char*> cases[] = {
      {0.35f, "0.0", "0.4"},  {9.96f, "0.0", "10.0"}, {3, "0.#", "3"},  {3.14f, "0.#", "3.1"},
      {-0.04f, "0.0", "0.0"}, {0.005f, "F2", "0.01"}, {2.5f, "0", "3"}, {999.5f, "###,##0", "1,000"},
      {0, "###,##0", "0"},    {1e-9f, "0.0", "0.0"}};
  for (auto [value, pattern, text] : cases)
    EXPECT_EQ(Format(value, pattern), text) << value << " " << pattern;
  EXPECT_EQ(Format(-1234567, "###,##0"), "-1,234,567");
  EXPECT_EQ(Format(42, "00000"), "00042");
  // This number has no positive counterpart in 64 bits, so it cannot simply be negated first.
  EXPECT_EQ(Format(INT64_MIN, "D3"), "-9223372036854775808");
}

TEST(NumberText, ParsesOnlyWholeTextsThatFit) {
  EXPECT_EQ(NumberText::ParseInt(" +12 "), 12);
  EXPECT_EQ(NumberText::ParseInt("-2147483648"), INT_MIN);
  // 2147483648 is one more than an int holds.
  for (auto text : {"", " ", "2147483648", "1.0", "12a", "+-1", "0x10"})
    EXPECT_FALSE(NumberText::ParseInt(text)) << text;
  EXPECT_EQ(NumberText::ParseFloat("1E-06"), 1e-6f);
  EXPECT_EQ(NumberText::ParseFloat("-Infinity"), -INFINITY);
  // 1e99 is beyond a float and is refused, not turned into infinity, though infinity spelled out
  // is accepted.
  for (auto text : {"1,5", "inf", "1e99", "1f"}) EXPECT_FALSE(NumberText::ParseFloat(text)) << text;
}

TEST(NumberText, RoundsHalvesToEvenWithoutOverflow) {
  // Here halves go to the even neighbour, so 2.5 gives 2, unlike in the patterns above.
  const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},        {2.5, 2},
                                          {-2.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
  for (auto [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(NumberText, CountsStopAtTheEndsOfTheirRange) {
  // The amount is wider than the count. INT_MAX plus twice INT_MIN is -2147483649, one below the
  // range, and stops at INT_MIN.
  const struct {
    int count;
    int64_t amount;
    int sum;
  } cases[] = {{5, -7, -2},
               {INT_MAX, 1, INT_MAX},
               {INT_MAX - 3, 3, INT_MAX},
               {INT_MIN, -1, INT_MIN},
               {INT_MIN, INT_MAX, -1},
               {INT_MAX, int64_t{INT_MIN} * 2, INT_MIN},
               {0, INT64_MAX, INT_MAX},
               {0, INT64_MIN, INT_MIN}};
  for (const auto& each : cases)
    EXPECT_EQ(SaturatingAdd(each.count, each.amount), each.sum) << each.count << " + " << each.amount;
}

TEST(Utf8, WorksByCharacters) {
  // The four characters take one, two, three and four bytes, so each length is covered.
  EXPECT_EQ(Utf8::Decode("añ€🦦"), U"añ€🦦");
  EXPECT_EQ(Utf8::Encode(U"añ€🦦"), "añ€🦦");
  // Positions count characters: the € is at 2, though its first byte is at 3.
  EXPECT_EQ(Utf8::Substring("añ€🦦", 2, 1), "€");
  EXPECT_EQ(Utf8::Substring("añ", 5), "");
  EXPECT_EQ(Utf8::ToLower("ÑANDÚ Ж I"), "ñandú ж i");
}

TEST(Utf8, ReplacesMalformedBytesAndKeepsWhatFollows) {
  // The first byte announces a second, but z cannot be it. Only the first is replaced, and z must
  // not be swallowed with it.
  EXPECT_EQ(Utf8::Decode("\xC3z"), U"\uFFFDz");
  // An overlong form, a character cut short, a surrogate and a byte that UTF-8 does not use.
  for (auto text : {"\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xFF"}) {
    EXPECT_THAT(Utf8::Decode(text), testing::Each(Utf8::kReplacement));
  }
}

TEST(TextTools, SplitsAndReplaces) {
  EXPECT_THAT(TextTools::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  // What was put in is not searched again, or replacing "a" by "aa" would not end.
  EXPECT_EQ(TextTools::Replace("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(TextTools::Replace("abc", "", "x"), "abc");
  EXPECT_EQ(TextTools::Trim(" \ta b\r\n"), "a b");
}

TEST(TextTools, EncodesForTheWeb) {
  const std::pair<std::string, std::string> base64[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff\xfe", "Zm9v//4="}};
  for (const auto& [bytes, text] : base64) {
    EXPECT_EQ(TextTools::ToBase64(bytes), text);
    EXPECT_EQ(TextTools::FromBase64(text), bytes);
  }
  // Too little padding, too much, padding in the middle, and a character outside the alphabet.
  for (auto text : {"Zg=", "Z===", "Z=g=", "Zg*="}) EXPECT_FALSE(TextTools::FromBase64(text)) << text;
  EXPECT_EQ(TextTools::UrlEscape("ñ a+%20"), "%C3%B1%20a%2B%2520");
  // Forms write a space as a plus, whereas UrlEscape above writes %20.
  EXPECT_EQ(TextTools::EncodeForm({{"a b", "1&2"}, {"c", ""}}), "a+b=1%262&c=");
  // An escape that is not hexadecimal stays as it stands, and reading goes on behind it.
  EXPECT_EQ(TextTools::UrlUnescape("a+%zz%C3%B1"), "a %zzñ");
  EXPECT_EQ(Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Guids, AreReadInEveryStandardForm) {
  const std::string kText = "0123abcd-4567-89ef-0a1b-2c3d4e5f6789";
  // The form with 0x may leave out leading zeros. Refused are a digit too few, a letter that is no
  // digit, brackets that do not match, seven bytes for eight, 0x189 as a byte, and text after the
  // end.
  const struct {
    const char* text;
    bool read;
  } cases[] = {
      {"0123ABCD-4567-89EF-0A1B-2C3D4E5F6789", true},
      {"0123abcd456789ef0a1b2c3d4e5f6789", true},
      {"{0123abcd-4567-89ef-0a1b-2c3d4e5f6789}", true},
      {"(0123abcd-4567-89ef-0a1b-2c3d4e5f6789)", true},
      {" \t0123abcd-4567-89ef-0a1b-2c3d4e5f6789\n", true},
      {"{0X0123abcd,0x4567,0x89EF,{0x0a,0x1b,0x2c,0x3d,0x4e,0x5f,0x67,0x89}}", true},
      {"{ 0x123abcd, 0x4567, 0x89ef, { 0xa, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x67, 0x89 } }", true},
      {"", false},
      {"0123abcd-4567-89ef-0a1b-2c3d4e5f678", false},
      {"0123abcd-4567-89ef-0a1b-2c3d4e5f678g", false},
      {"(0123abcd-4567-89ef-0a1b-2c3d4e5f6789}", false},
      {"{0x0123abcd,0x4567,0x89ef,{0x0a,0x1b,0x2c,0x3d,0x4e,0x5f,0x67}}", false},
      {"{0x0123abcd,0x4567,0x89ef,{0x0a,0x1b,0x2c,0x3d,0x4e,0x5f,0x67,0x189}}", false},
      {"{0x0123abcd,0x4567,0x89ef,{0x0a,0x1b,0x2c,0x3d,0x4e,0x5f,0x67,0x89}}x", false},
  };
  for (const auto& [text, read] : cases) {
    const std::optional<Guid> guid = Guid::Parse(text);
    // A refusal becomes an empty text on both sides, so one comparison covers both outcomes.
    EXPECT_EQ(guid ? guid->ToString() : "", read ? kText : "") << text;
  }
}

}  // namespace
