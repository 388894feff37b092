/*
 * Pins down the helpers for text, dates, JSON, localisation and drawing by fixed inputs and exact
 * results. The plain TEST cases need no running platform, while those on UtilTest use its files,
 * device language or rendered pixels. Many cases sit on an edge where a simpler implementation
 * would differ, such as replacements that contain their own pattern or letters of more than one
 * byte.
 */
#include "frame/Util.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "frame/Text.h"
#include "tests/frame/ScreenTest.h"

#include <rapidjson/document.h>

using namespace eng;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(UtilTexts, GroupsDigitsInThrees)
{
    // The sign doesn't count as a digit: -123 gets no comma, while -123456 gets one after three
    // digits.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1000000, "1,000,000"}, {-123, "-123"}, {-123456, "-123,456"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Util::getStringWithComma(number), text);
}

TEST(UtilTexts, SplitsAndJoins)
{
    // An empty piece between two separators is kept, but a separator at the end adds no empty
    // piece after it.
    EXPECT_THAT(Util::split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(Util::split("", ','), IsEmpty());
    EXPECT_EQ(Util::implodeHttpParam("ids", {3, -1, 2}), "3,-1,2");
    EXPECT_EQ(Util::implodeHttpParam("ids", {}), "");

    std::string keys, values;
    // Keys come out in ascending order and the values follow the same order, so position n in one
    // string belongs to position n in the other.
    Util::mapToCommaString({{9, 1}, {4, 2}}, keys, values);
    EXPECT_EQ(keys + " " + values, "4,9 2,1");
}

TEST(UtilTexts, NeverReplacesWithinAReplacement)
{
    // The replacement contains the pattern, so the search has to go on behind the inserted text.
    // Starting again at its beginning would never finish.
    std::string text = "%name% and %name%";
    EXPECT_TRUE(Util::strReplace(text, "%name%", "<%name%>"));
    EXPECT_EQ(text, "<%name%> and <%name%>");
    EXPECT_FALSE(Util::strReplace(text, "absent", "x"));
    // An empty pattern would match at every position, so it is refused and the text left alone.
    EXPECT_FALSE(Util::strReplace(text, "", "x"));
}

TEST(UtilTexts, FindsTaggedTextsDespiteStrayTags)
{
    // A text counts only between an opening tag and a later closing one. In the last case the
    // leading and trailing closing tags are skipped and "a" is still found.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"<y>a</y> and <y>b</y>", {"a", "b"}}, {"<y>unclosed", {}}, {"stray</y>", {}}, {"</y><y>a</y></y>", {"a"}}};
    for (const auto& [text, inner] : cases)
        EXPECT_THAT(Util::getTagString(text, "<y>", "</y>"), ElementsAreArray(inner)) << text;
}

TEST(UtilSecrets, DigestMatchesThePublishedVectorAndPasswordsIgnoreTheGamesSeed)
{
    EXPECT_EQ(Util::generateSha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");

    // With the clock frozen and the same seed set before both calls, neither can account for a
    // difference between the two results.
    Clock::freezeAt(1);
    srand48(1);
    const std::string first = Util::getUUPW();
    srand48(1);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9]{12}\\.[0-9]{3}"));
    EXPECT_NE(first, Util::getUUPW());
}

TEST(UtilDates, AreInUtcWithSundayLast)
{
    // Sets local time nine hours ahead of UTC. A helper that used local time would already report
    // the morning of 13 January.
    setenv("TZ", "JST-9", 1);
    tzset();
    Clock::freezeAt(1736726399);
    EXPECT_EQ(Util::getCurrentTime(), "2025-01-12 23:59:59");
    EXPECT_EQ(Util::getCurrentWeekDay(), 7);
    // One second later it is Monday in UTC, and the weekday goes from 7 back to 1.
    Clock::advance(1);
    EXPECT_EQ(Util::getCurrentWeekDay(), 1);
    EXPECT_EQ(Util::getDate("2025-03-09 10:00:00"), "03/09");
}

TEST(UtilJson, KeepsOnly32BitNumbersWholeAndTheLastOfTwoKeys)
{
    rapidjson::Document document;
    document.Parse(R"({"a": 1, "a": [null, true, "x", -2147483648, 2147483648, 1.5]})");
    // -2147483648 just fits into 32 bits, but 2147483648 is one above the largest such integer and
    // becomes a double. The first "a" is dropped in favour of the second.
    const ValueList expected{Value(), true, "x", INT32_MIN, 2147483648.0, 1.5};
    const Value converted = Util::json2valueObject(document);
    EXPECT_EQ(converted["a"].asList(), expected);
    EXPECT_EQ(converted["a"].asList().at(4).type(), Value::Type::Double);
}

using UtilTest = ScreenTest;

TEST_F(UtilTest, ReadsADownloadedStringTableBeforeThePackagedOne)
{
    // The first "OK" wins, the lines without a key are skipped, and the equals sign inside the
    // value of "sum" doesn't split it.
    writeFileAtomically(Util::getAssetsRoot() + "/Localized.strings", R"("OK" = "first";
"OK" = "second";
a comment
= no key
"sum" = "1 + 1 = 2";
"gift" = "%name%%br%x%count%";)");
    // Announces the missing text before the lookup that causes it. The downloaded table is used
    // alone, so a key that it lacks gives an empty text.
    stage.expectMissing("text \"CANCEL\"");

    EXPECT_EQ(Util::LS("OK"), "first");
    EXPECT_EQ(Util::LS("sum"), "1 + 1 = 2");
    EXPECT_EQ(Util::LS("CANCEL"), "");
    // The template's own %br% becomes a line break, but the one brought in as the name stays as it
    // is, because inserted values aren't scanned again.
    EXPECT_EQ(localized("gift", {{"%count%", 3}, {"%name%", "%br%"}}), "%br%\nx3");
}

TEST_F(UtilTest, GivesAJapaneseDeviceJapaneseTexts)
{
    setDeviceLanguage("ja");
    EXPECT_EQ(Util::LS("CANCEL"), "キャンセル");
}

TEST_F(UtilTest, ColoursTaggedLettersCountedInCharacters)
{
    // The Japanese letters take three bytes each in UTF-8, so colouring by byte offsets would hit
    // the wrong letters. The last tag is never closed and stays in the text.
    GameLabel* label = plainLabel("火<y>5</y>と<r>赤</r><g>", 12);
    Util::updateTextWithColorTag(label);

    EXPECT_EQ(label->getString(), "火5と赤<g>");
    const Color3 expected[] = {Colors::White, Colors::Yellow, Colors::White, Colors::Red, Colors::White};
    for (std::size_t letter = 0; letter < std::size(expected); ++letter)
        EXPECT_EQ(label->getLetterColor(letter), expected[letter]) << letter;
}

TEST_F(UtilTest, DrawsGreyAndSilhouetteLooksTheRightWayUp)
{
    // The blue layer shows wherever a picture is transparent, which tells the silhouette's shape
    // from its surroundings.
    auto* layer = stage.show(ColorLayer::create(Colors::Blue));
    auto* grey = layer->add(Sprite::create("icon_credits.png"), Anchor::Middle, {50, 50});
    Util::setGrayScale(grey);
    auto* silhouette =
        layer->add(Util::getSilhouette(Sprite::create("icon_currency.png")), Anchor::BottomLeft, {100, 100});
    silhouette->setScale(4);

    const Color3 coin = stage.pixelAt({45, 49});
    // Equal channels mean grey, and the test against 0 rules out black, which would pass as well.
    EXPECT_TRUE(coin.r == coin.g && coin.g == coin.b && coin.r > 0);
    // The gem is widest above its middle.
    EXPECT_EQ(stage.pixelAt(silhouette->convertToWorldSpace({3.5f, 13})), Colors::White);
    // At the same x but lower down the gem is already too narrow. Drawn upside down, the two
    // points would swap colours.
    EXPECT_EQ(stage.pixelAt(silhouette->convertToWorldSpace({3.5f, 8.5f})), Colors::Blue);
}
