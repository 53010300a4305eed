/*
 * Checks the JSON and AMF3 codecs, deflate, MD5, AES, Base64, hex and the text helpers, largely
 * through tables of inputs and expected outputs. Most decoded documents are compared by encoding
 * them as JSON again, so the AMF3 tests lean on the JSON encoder. Bad input is expected to raise
 * DecodeError. The longest tests deal with memory: parts of a decoded document are kept, changed
 * or dropped in different orders and must still read correctly.
 */
#include "base/Amf3.h"
#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace zanderly {
namespace {

// Spaces are taken out first, so the tables below can set their bytes apart for reading.
Bytes hex(std::string digits) {
    std::erase(digits, ' ');
    return crypto::fromHex(digits);
}

// A count of zero or less gives an empty text.
std::string repeated(std::string_view piece, int count) {
    std::string all;
    while (count-- > 0)
        all += piece;
    return all;
}

TEST(JsonTest, RoundTripsInOrder) {
    // The text must come back character for character: z stays before a, the empty key survives, é
    // stays unescaped and the control character stays escaped.
    const std::string text = R"({"z":[1,-2.5,1e+21,true,null],"a":{"":"é\"\\\n\u0001"}})";
    EXPECT_EQ(json::encode(json::decode(text)), text);
    // A repeated key keeps its first place but takes its last value, so a still comes before b and
    // holds 3.
    EXPECT_EQ(json::encode(json::decode(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
    // An undefined field is left out, while undefined and NaN in a list become null, so that the
    // items after them keep their positions.
    EXPECT_EQ(json::encode(Value::record({{"gone", Value()}, {"n", Value::list({kNaN, Value()})}})),
              R"({"n":[null,null]})");
}

TEST(JsonTest, RefusesBadDocuments) {
    // In turn: empty, cut short, followed by more text, holding a byte that is not UTF-8, and
    // nested 200 deep.
    for (const std::string& text : {std::string(), std::string(R"({"a":)"), std::string("[1] x"),
                                    std::string("\"\xFF\""), repeated("[", 200) + repeated("]", 200)}) {
        EXPECT_THROW(json::decode(text), DecodeError) << text;
        std::string roomy = text;
        // The same characters with 100 spare bytes behind them, since the outcome must not depend
        // on the room after the text.
        roomy.reserve(text.size() + 100);
        EXPECT_THROW(json::decode(roomy), DecodeError) << text;
    }
}

TEST(JsonTest, KeepsAPartOfADocumentWhenTheRestGoes) {
    // The parts of one document share its memory: each must outlive the rest and grow, and read alike from a string
    // read in place and from a copy.
    std::string rows = "[";
    // Begins with 0 and appends a comma and i + 1 each time, so it holds 0 to 3000 and has no
    // trailing comma to replace.
    std::string numbers = "[0";
    std::string wide = "{";
    std::string wideKept = "{";
    for (int i = 0; i < 3000; ++i) {
        rows += text::format(R"({{"id":"row_with_a_long_name_{0}","n":[{0},{0}]}},)", i);
        numbers += text::format(",{}", i + 1);
    }
    for (int i = 0; i < 30; ++i) {
        wide += text::format(R"("key_{0}":{0},)", i);
        // This is how wide must read once decoded: key_3 stays in fourth place but has the value
        // from its repetition at the end.
        wideKept += i == 3 ? R"("key_3":"again",)" : text::format(R"("key_{0}":{0},)", i);
    }
    // The last comma becomes the closing bracket. In wide the comma stays, because the repeated
    // key_3 follows it.
    rows.back() = ']';
    numbers += ']';
    wide += R"("key_3":"again"})";
    wideKept.back() = '}';
    const std::string longText = repeated("long ", 2000);

    const struct {
        std::string document;
        Value (*part)(const Value&);
        std::string kept;
    } cases[] = {
        {rows, [](const Value& all) { return all[1234]; }, R"({"id":"row_with_a_long_name_1234","n":[1234,1234]})"},
        {R"(["short",")" + longText + R"("])", [](const Value& all) { return all[1]; }, '"' + longText + '"'},
        {R"({"numbers":)" + numbers + "}", [](const Value& all) { return all["numbers"]; }, numbers},
        {wide, [](const Value& all) { return all; }, wideKept},
    };
    for (const auto& [document, part, kept] : cases) {
        std::string roomy = document;
        roomy.reserve(document.size() + 100);
        EXPECT_EQ(json::encode(part(json::decode(roomy))), kept);
        EXPECT_EQ(json::encode(part(json::decode(std::string_view(document)))), kept);
    }

    // The root is a temporary that goes at the end of this statement, so from here on row alone
    // holds its part of the document.
    const Value row = json::decode(rows)[1234];
    for (int i = 0; i < 20; ++i)
        row["n"].push(i);
    row.set("added", "a text long enough to be counted");
    EXPECT_EQ(row["id"], "row_with_a_long_name_1234");
    // The two decoded numbers and the twenty pushed ones.
    EXPECT_EQ(row["n"].size(), 22u);
    EXPECT_EQ(row["added"], "a text long enough to be counted");
}

TEST(JsonTest, PartsOutliveTheirDocumentAndWritesReachEveryHolder) {
    // A decoded document goes at once when nothing outside it refers into it any more, and block by block once it was
    // written or its root went while a part was held: under the sanitizers, a part freed too early or a block left
    // behind fails here. Each case runs on the JSON and on its AMF3 form, which decodes into the same kind of memory.
    std::string rows = "[";
    for (int i = 0; i < 400; ++i)
        rows += text::format(R"({{"id":"row_with_a_long_name_{0}","n":[{0},"a text long enough to be counted"]}},)", i);
    rows.back() = ']';
    std::string wide = "{";
    for (int i = 0; i < 40; ++i)
        wide += text::format(R"("a_field_with_a_long_name_{0}":[{0}],)", i);
    wide.back() = '}';
    // A key repeated in a large record makes it search its own index while it is read; a later one replaces it.
    // The text before it keeps their chunk in use after the record has gone.
    std::string replaced = R"({"before":")" + repeated("x", 400) + R"(","a":{)";
    for (int i = 0; i < 30; ++i)
        replaced += text::format(R"("k{0}":{0},)", i);
    replaced += R"("k1":1},"a":2})";
    R"({"a":)" + wide.substr(0, wide.size() - 1) + R"(,"a_field_with_a_long_name_1":1},"a":2})";

    using Action = Value (*)(Value& document, Value& other);
    const struct {
        const char* what;
        const std::string& document;
        // Takes both documents by reference so that it can drop or change them itself. What it
        // returns must still encode to the kept text afterwards.
        Action action;
        std::string kept;
    } cases[] = {
        {"a row kept", rows, [](Value& all, Value&) { return std::exchange(all, nullptr)[7]; },
         R"({"id":"row_with_a_long_name_7","n":[7,"a text long enough to be counted"]})"},
        {"a part held by a list of our own", rows,
         [](Value& all, Value&) {
             // This list is made apart from the document. Once the root has gone, its one item is
             // what still refers into the document.
             const Value held = Value::list({all[3]["n"]});
             all = nullptr;
             return held;
         },
         R"([[3,"a text long enough to be counted"]])"},
        {"parts read and dropped before the root", rows,
         [](Value& all, Value&) {
             std::size_t characters = 0;
             for (const Value row : all.items())
                 characters += row["n"][1].toText().size();
             // The result is a plain number that holds no part of the document: 400 rows with a
             // text of 32 characters make 12800.
             return Value(characters);
         },
         "12800"},
        {"a field of our own added", rows,
         [](Value& all, Value&) {
             all[5].set("added", Value::list({"a text of our own, long enough"}));
             return all[5]["added"];
         },
         R"(["a text of our own, long enough"])"},
        {"written, then a row kept", rows,
         [](Value& all, Value&) {
             all[4]["n"].erase(1);
             all[2].set("id", std::string(40, 'x'));
             all[2].set("twin", all[3]);
             // Row 3 is already the twin of row 2. The twin is the same record and not a copy, so
             // this later push shows in the kept row too.
             all[3]["n"].push(Value::list({"a text of our own, long enough"}));
             const Value row = all[2];
             all = nullptr;
             return row;
         },
         R"({"id":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx","n":[2,"a text long enough to be counted"],)"
         R"("twin":{"id":"row_with_a_long_name_3","n":[3,"a text long enough to be counted",)"
         R"(["a text of our own, long enough"]]}})"},
        {"two documents holding parts of each other", rows,
         [](Value& all, Value& other) {
             // Each root now holds a list from the other document. The list returned comes from
             // other and must outlast both roots.
             all[0].set("other", other[1]["n"]);
             other[0].set("other", all[1]["n"]);
             const Value kept = all[0]["other"];
             all = nullptr;
             other = nullptr;
             return kept;
         },
         R"([1,"a text long enough to be counted"])"},
        {"a large record replaced by a repeated key", replaced, [](Value& all, Value&) { return all["a"]; }, "2"},
        {"a large record searched by its index", wide,
         [](Value& all, Value&) { return std::exchange(all, nullptr)["a_field_with_a_long_name_33"][0]; }, "33"},
    };
    for (const auto& [what, document, action, kept] : cases) {
        SCOPED_TRACE(what);
        // Reading the JSON has already settled repeated keys, so the binary form holds such a key
        // once and tests the outcome, not the replacement.
        const Bytes binary = amf3::encode(json::decode(document));
        // The plus sign turns each lambda into a plain function pointer, which gives both the one
        // type that the braced list needs.
        const auto decoders = {+[](const std::string& text, ByteView) { return json::decode(text); },
                               +[](const std::string&, ByteView bytes) { return amf3::decode(bytes); }};
        for (const auto decoder : decoders) {
            Value all = decoder(document, binary);
            // Decoded separately, so it shares no containers with all. Of the actions, only the
            // one with two documents uses it.
            Value other = decoder(document, binary);
            const Value part = action(all, other);
            // Not every action drops the roots itself. After these two lines, part is the only
            // handle left in this scope.
            all = nullptr;
            other = nullptr;
            EXPECT_EQ(json::encode(part), kept);
        }
    }
}

TEST(Amf3Test, ReadsEveryKindOfValue) {
    // The right side is the value written as JSON, so keys that were numbers appear as texts, as
    // in the last row. The rows for -2 and 4294967294 differ in their first byte alone: the same
    // item is read once as signed and once as unsigned.
    const std::pair<const char*, const char*> cases[] = {
        {"04 81 00", "128"},
        {"04 ff ff ff ff", "-1"},
        {"05 3f f8 00 00 00 00 00 00", "1.5"},
        {"08 01 40 8f 40 00 00 00 00 00", "1000"},
        {"09 07 01 06 05 68 69 06 00 02", R"(["hi","hi",false])"},
        {"09 03 03 61 03 01 04 07", R"({"a":true,"0":7})"},
        {"09 07 01 0a 13 03 50 03 78 04 01 0a 01 04 02 0a 02", R"([{"x":1},{"x":2},{"x":1}])"},
        {"0a 0b 01 03 61 01 01", R"({"a":null})"},
        {"0d 03 00 ff ff ff fe", "[-2]"},
        {"0e 03 00 ff ff ff fe", "[4294967294]"},
        {"0f 03 01 40 00 00 00 00 00 00 00", "[2]"},
        {"10 03 00 03 2a 03", "[true]"},
        {"11 03 00 04 05 06 03 76", R"({"5":"v"})"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(json::encode(amf3::decode(hex(bytes))), expected) << bytes;
}

TEST(Amf3Test, RoundTripsSharingAliasesAndBytes) {
    const Value point = Value::record({{"x", 1}, {"y", -0.5}});
    point.setClassName("Point");
    // The first two points are one record and the third is a copy, so the result shows whether
    // sharing survives. The edges lie where the written form changes: 16383 is the last number to
    // fit two bytes of seven bits, and 2097152 the first to need a fourth byte. AMF3 integers run
    // from -268435456 to 268435455, so the numbers just outside must travel as doubles.
    const Value root = Value::record({
        {"points", Value::list({point, point, point.clone()})},
        {"edges", Value::list({16383, 16384, 2097152, 268435455, 268435456, -268435456, -268435457, kNaN, Value()})},
        {"bytes", Value(hex("00 ff"))},
        {"odd", Value::record({{"", "empty key"}})},
    });
    const Bytes encoded = amf3::encode(root);
    const Value read = amf3::decode(encoded);
    EXPECT_TRUE(deepEquals(read, root)) << read;
    // Records compare by identity here, so this holds only if both items are one record.
    // deepEquals would also accept two equal copies.
    EXPECT_EQ(read["points"][0], read["points"][1]);
    EXPECT_EQ(read["points"][2].className(), "Point");
    EXPECT_TRUE(deepEquals(amf3::decode(hex("0c 05 00 ff")), Value(hex("00 ff"))));
    // Each proper beginning of the encoding is tried, the empty one included, so a cut at any byte
    // must be noticed.
    for (std::size_t size = 0; size < encoded.size(); ++size)
        EXPECT_THROW(amf3::decode(ByteView(encoded).first(size)), DecodeError) << size;
}

TEST(Amf3Test, RefusesHostileDocuments) {
    // Lists that each hold the one before: once for depth, twice for a size that doubles.
    std::string chain = "09 82 01 01 09 01 01";
    std::string doubling = "09 51 01 09 01 01";
    // The number i * 2 refers back to container i, where the outer list is 0 and the empty one is
    // 1, so each new list holds the one just before it. From i = 64 on the number reaches 128 and
    // needs two bytes: 64 is written as 81 00.
    for (int i = 1; i < 128; ++i)
        chain +=
            i < 64 ? text::format("09 03 01 09 {:02x}", i * 2) : text::format("09 03 01 09 81 {:02x}", i * 2 - 128);
    // Each list holds its predecessor twice, so after 39 steps a few hundred bytes stand for 2 to
    // the 39th empty lists when written out.
    for (int i = 1; i < 40; ++i)
        doubling += text::format("09 05 01 09 {0:02x} 09 {0:02x}", i * 2);

    const std::pair<std::string, const char*> cases[] = {
        {"09 ff ff ff ff 01", "cut short"},
        {"06 ff ff ff ff", "expands too far"},
        {"09 03 01 09 00", "contains itself"},
        {"06 02", "unknown text"},
        {"0a 05", "unknown class"},
        {"12", "unknown kind"},
        {repeated("09 03 01", 200), "too deeply"},
        {chain, "too deeply"},
        {doubling, "expands too far"},
    };
    for (const auto& [bytes, reason] : cases) {
        // Caught by hand rather than with EXPECT_THROW, because the message counts too: a document
        // refused for some other reason must not pass. ADD_FAILURE does not leave the loop, so the
        // remaining cases still run.
        try {
            amf3::decode(hex(bytes));
            ADD_FAILURE() << "accepted " << bytes;
        } catch (const DecodeError& error) {
            EXPECT_TRUE(text::contains(error.what(), reason)) << error.what() << " for " << bytes;
        }
    }
}

TEST(CompressionTest, RoundTripsAndRefusesDamageAndBombs) {
    using namespace compression;
    // Eight characters 50,000 times over are 400,000 bytes that pack into very few, as in a bomb.
    const Bytes plain = toBytes(repeated("village ", 50'000));
    for (const Format format : {Format::Raw, Format::Zlib}) {
        const Bytes packed = deflate(plain, format);
        EXPECT_EQ(inflate(packed, format), plain);
        // A stream cut in half must fail as a whole and not return what could be unpacked.
        EXPECT_THROW(inflate(ByteView(packed).first(packed.size() / 2), format), DecodeError);
        // The last argument limits the unpacked size. The data needs 400,000 bytes, so a limit of
        // 399,999 is one too few.
        EXPECT_THROW(inflate(packed, format, plain.size() - 1), DecodeError);
    }
}

TEST(CryptoTest, MatchesPublishedVectors) {
    using namespace crypto;
    EXPECT_EQ(md5Hex(asBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");

    const Bytes key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = hex("6bc1bee22e409f96e93d7e117393172a");
    // The plain text is exactly one block of 16 bytes, so it can be encrypted without padding.
    const Bytes cipher = aesEncrypt(plain, key, iv, Padding::None);
    EXPECT_EQ(toHex(cipher), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(aesDecrypt(aesEncrypt(plain, key, iv), key, iv), plain);
    // Without the last argument, padding is expected. This block was made without any, so
    // decrypting it has to fail.
    EXPECT_THROW(aesDecrypt(cipher, key, iv), DecodeError);

    // Lengths of 0, 1, 2 and 6 bytes end in no, two, one and no padding signs.
    for (const auto& [bytes, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(toBase64(asBytes(bytes)), encoded);
        EXPECT_EQ(fromBase64(encoded), toBytes(bytes));
    }
    // Padding in the middle of a group is refused, and so is an odd number of hex digits below.
    EXPECT_THROW(fromBase64("Z=g="), DecodeError);
    EXPECT_THROW(fromHex("abc"), DecodeError);
}

TEST(TextTest, HandlesUnicodeEscapesAndFormats) {
    // Counts UTF-16 units: one for a, one for é and two for the monkey, which needs a surrogate
    // pair.
    EXPECT_EQ(text::utf16Length("aé🐒"), 4u);
    EXPECT_EQ(text::toUtf16("🐒"), u"🐒");
    // Half a surrogate pair turns into the replacement character, as does the cut UTF-8 sequence
    // in the next check.
    EXPECT_EQ(text::fromUtf16(u"🐒\xD800"), "🐒\uFFFD");
    EXPECT_EQ(text::repairUtf8("a\xC3"), "a\uFFFD");
    EXPECT_EQ(text::toUpper("école"), "ÉCOLE");
    EXPECT_EQ(text::percentEncode("a b&é"), "a%20b%26%C3%A9");
    // A percent sign without two hex digits after it is kept as it stands, here %zz and the %2 at
    // the end.
    EXPECT_EQ(text::percentDecode("a%20b%zz%2"), "a b%zz%2");
    // What was put in is not searched again: three commas become six, although the replacement
    // contains the text sought.
    EXPECT_EQ(text::replaceAll(",a,,", ",", ",,"), ",,a,,,,");
    // The number 2.25 is exact in binary, so one decimal is a tie, which goes to the even digit
    // and gives 2.2.
    EXPECT_EQ(text::format("{} {:02} {} {:.1f} {}", "a", 7, 1e20, 2.25, Value(true)),
              "a 07 100000000000000000000 2.2 true");
    // Texts held inline and texts held apart are both read where they lie.
    const std::string longText(40, 'x');
    EXPECT_EQ(text::format("{}|{:>6}|{}|{}", Value("ab"), Value("cd"), Value(longText), Value(2.5)),
              "ab|    cd|" + longText + "|2.5");
}

} // namespace
} // namespace zanderly
