/*
 * Checks how Value converts, compares, shares and copies what it holds, and the number helpers
 * used with it. Lists and records are held by reference, which is why the tests can change them
 * through a const Value and see the change through other holders. Repeated keys, growth, erasing
 * and changes during a walk have cases of their own, some on containers decoded from JSON or AMF3.
 */
#include "base/Value.h"
#include "base/Amf3.h"
#include "base/Json.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zanderly {
namespace {

TEST(ValueTest, Converts) {
    const struct {
        Value value;
        bool truthy;
        double number;
        // Fractions are cut off and the rest wraps at 2 to the 32nd, so 4294967297 gives 1. What
        // is no number gives 0.
        std::int32_t int32;
        // Keeps a whole number that fits 32 bits, also one read from a text. A fraction,
        // 4294967297 and true give 0 instead of being cut, wrapped or converted.
        std::int32_t whole;
        const char* text;
    } cases[] = {
        {Value(), false, kNaN, 0, 0, "undefined"},
        {nullptr, false, 0, 0, 0, "null"},
        {true, true, 1, 1, 0, "true"},
        {20, true, 20, 20, 20, "20"},
        {-12.5, true, -12.5, -12, 0, "-12.5"},
        {4294967297.0, true, 4294967297.0, 1, 0, "4294967297"},
        {1e21, true, 1e21, -559939584, 0, "1e+21"},
        {1.5e-7, true, 1.5e-7, 0, 0, "1.5e-7"},
        {0.000001, true, 0.000001, 0, 0, "0.000001"},
        {kNaN, false, kNaN, 0, 0, "NaN"},
        {"", false, 0, 0, 0, ""},
        {" 12 ", true, 12, 12, 0, " 12 "},
        {"0x1F", true, 31, 31, 0, "0x1F"},
        {"12 monkeys in one barrel", true, kNaN, 0, 0, "12 monkeys in one barrel"},
        {Value::list({1, nullptr, "a"}), true, kNaN, 0, 0, "1,,a"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(expected.value.truthy(), expected.truthy);
        // NaN is not equal to itself, but deepEquals takes two NaN as equal, so rows that expect
        // NaN can be checked in the same way.
        EXPECT_TRUE(deepEquals(expected.value.toNumber(), expected.number));
        EXPECT_EQ(expected.value.toInt32(), expected.int32);
        EXPECT_EQ(expected.value.wholeOrZero(), expected.whole);
        EXPECT_EQ(expected.value.toText(), expected.text);
    }
    // A half goes up, not away from zero, so -2.5 becomes -2.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 and taking the floor would give 1, because that sum rounds to 1 in double
    // arithmetic.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    // Reading stops at the first character that does not fit: the point for parseInt, the p for
    // parseFloat below.
    EXPECT_EQ(parseInt("-12.9px"), -12);
    EXPECT_EQ(parseFloat("1.5e2px"), 150);
}

TEST(ValueTest, ComparesStrictlyLooselyAndDeeply) {
    EXPECT_EQ(Value("a text too long to be inline"), std::string("a text too long to be inline"));
    EXPECT_NE(Value("12"), 12);
    EXPECT_NE(Value(kNaN), kNaN);
    // Containers are equal only when they are the same one, so two empty lists differ.
    EXPECT_NE(Value::list(), Value::list());
    EXPECT_TRUE(looseEquals("12", 12));
    EXPECT_TRUE(looseEquals(Value(), nullptr));
    // Null loosely equals undefined but not 0, although it converts to the number 0.
    EXPECT_FALSE(looseEquals(nullptr, 0));
    EXPECT_TRUE(deepEquals(json::decode(R"({"a":[1],"b":2})"), json::decode(R"({"b":2,"a":[1]})")));
    // Each record gives undefined for the other's key, so comparing values alone would miss the
    // difference.
    EXPECT_FALSE(deepEquals(Value::record({{"a", Value()}}), Value::record({{"b", Value()}})));
}

TEST(ValueTest, TextsOfEveryShortLengthKeepTheirCharactersAndNothingElse) {
    // Followed by more characters, which must not leak into a value made from a part of it.
    const std::string_view alphabet = "abcdefghijklmnopqr";
    const Value record = Value::record();
    for (std::size_t size = 0; size < alphabet.size(); ++size) {
        const std::string text(alphabet.substr(0, size));
        SCOPED_TRACE(text);
        const Value value(alphabet.substr(0, size));
        EXPECT_EQ(value.text(), text);
        EXPECT_EQ(value, Value(text));
        for (std::size_t changed = 0; changed < size; ++changed) {
            std::string other = text;
            // The letter Z does not occur in the alphabet, so each place in turn gets a character
            // that must make the values differ.
            other[changed] = 'Z';
            EXPECT_NE(value, Value(other));
        }
        record.set(text, static_cast<int>(size));
    }
    // Lengths 0 to 17 make 18 different keys, the empty text among them.
    EXPECT_EQ(record.size(), alphabet.size());
    for (std::size_t size = 0; size < alphabet.size(); ++size)
        EXPECT_EQ(record[alphabet.substr(0, size)], static_cast<int>(size));
}

TEST(ValueTest, UpdateChangesAFieldInPlaceOrRemovesIt) {
    // Returns undefined for a missing field, which must leave the record without that field and
    // not create an empty one.
    const auto doubled = [](const Value& held) { return held.isUndefined() ? Value() : Value(held.toNumber() * 2); };
    const auto one = [](const Value&) { return Value(1); };
    const auto none = [](const Value&) { return Value(); };
    const struct {
        const char* key;
        Value (*change)(const Value&);
        // What update has to return: the value before the change, or undefined when the field was
        // missing.
        Value held;
        const char* after;
    } cases[] = {
        {"b", doubled, 2, R"({"a":1,"b":4,"c":3})"},
        {"b", none, 2, R"({"a":1,"c":3})"},
        {"d", one, Value(), R"({"a":1,"b":2,"c":3,"d":1})"},
        {"d", doubled, Value(), R"({"a":1,"b":2,"c":3})"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.after);
        const Value record = json::decode(R"({"a":1,"b":2,"c":3})");
        EXPECT_EQ(record.update(expected.key, expected.change), expected.held);
        EXPECT_EQ(json::encode(record), expected.after);
    }
    // A list has no named fields, so update refuses it.
    EXPECT_THROW(Value::list().update("a", one), TypeError);
}

TEST(ValueTest, ContainersAreSharedUntilCloned) {
    const Value row = json::decode(R"({"cost":[["gold",5]],"7":"seven"})");
    const Value copy = row.clone();
    // The shallow copy is a new record around the same cost list, so row sees the 9. The clone has
    // lists of its own and keeps 5.
    row.shallowCopy()["cost"][0].set(1, 9);
    EXPECT_EQ(row["cost"]["0"][1], 9);
    EXPECT_EQ(copy["cost"][0][1], 5);
    EXPECT_EQ(row[7], "seven");
    // Reading on from something missing gives undefined at each step and does not throw. An index
    // that is negative, fractional or written with a leading zero finds nothing, while the text 0
    // above does.
    for (const Value& absent : {row["no"]["such"][3], row["cost"][-1], row["cost"][0.5], row["cost"]["00"]})
        EXPECT_TRUE(absent.isUndefined());
    // Reading through a missing field is allowed, but writing to it is not.
    EXPECT_THROW(row["no"].set("a", 1), TypeError);
    // An index this far past the end is refused, not reached by filling the gap.
    EXPECT_THROW(row["cost"].set(4'000'000'000, 1), TypeError);
}

TEST(ValueTest, ARecordMadeOfFieldsKeepsARepeatedKeyAtItsFirstPlace) {
    const auto keysAndValues = [](const Value& record) {
        std::string written;
        for (const auto [key, value] : record.fields())
            written += key.toText() + "=" + value.toText() + " ";
        return written;
    };
    const std::string longKey = "long name of a field";
    const std::vector<Field> fields = {{"a", 1}, {longKey, 2}, {"a", 3}, {7, 4}, {"7", 5}, {"b", 6}, {longKey, 8}};
    // The number 7 and the text 7 are one key, so 5 replaces 4. The short and the long repeated
    // name likewise keep their first place with the last value.
    EXPECT_EQ(keysAndValues(Value::recordOf(fields)), "a=3 long name of a field=8 7=5 b=6 ");
    EXPECT_EQ(
        keysAndValues(Value::record({{"a", 1}, {longKey, 2}, {"a", 3}, {7, 4}, {"7", 5}, {"b", 6}, {longKey, 8}})),
        "a=3 long name of a field=8 7=5 b=6 ");
    EXPECT_EQ(keysAndValues(json::decode(R"({"a":1,"long name of a field":2,"b":3,"long name of a field":4,"a":5})")),
              "a=5 long name of a field=4 b=3 ");
    const Value plain = Value::record({{"x", 1}, {longKey, Value::list({2})}});
    EXPECT_EQ(plain[longKey][0], 2);
    EXPECT_TRUE(plain["y"].isUndefined());
}

TEST(ValueTest, ALargeRecordKeepsItsOrderThroughErasingAndGrowing) {
    const Value record = Value::record();
    // Odd numbers get a long name and even ones a short name, so both kinds of key are mixed in
    // one record.
    const auto key = [](int i) { return (i % 2 ? "a rather long field name " : "k") + std::to_string(i); };
    for (int i = 0; i < 300; ++i) {
        record.set(key(i), i);
        // On every third step the key set just before is erased: 1, 4, 7 and so on. That leaves
        // 200 of the 300 fields, with the gaps made while the record is still growing.
        if (i % 3 == 2)
            record.erase(key(i - 1));
    }
    int previous = -1;
    // Each value is the number under which its field was added, so steadily rising values prove
    // that the order was kept.
    for (const auto [name, value] : record.fields())
        EXPECT_LT(std::exchange(previous, value.toInt32()), value.toInt32());
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(record[key(i)], i % 3 == 1 ? Value() : Value(i));
}

TEST(ValueTest, DecodedContainersGrowPastTheirFirstSizeAndCopyApart) {
    const Value lists[] = {json::decode("[1,2]"), amf3::decode(amf3::encode(Value::list({1, 2})))};
    for (const Value& list : lists) {
        const Value copy = list.shallowCopy();
        // Adds 38 items to a decoded list of two, far past the size it was read with.
        for (int i = 3; i <= 40; ++i)
            list.push(i);
        // Taking out the first item and putting it back moves all the others twice, yet the list
        // must still end with 40 at index 39.
        list.erase(0);
        list.insert(0, 1);
        EXPECT_EQ(list.size(), 40U);
        EXPECT_EQ(list[39], 40);
        EXPECT_EQ(json::encode(copy), "[1,2]");
        list.clear();
        list.push("again");
        EXPECT_EQ(json::encode(list), R"(["again"])");
    }
    const Value record = json::decode(R"({"a":1,"b":2})");
    const Value copy = record.clone();
    for (int i = 0; i < 30; ++i)
        record.set("key" + std::to_string(i), i);
    record.erase("a");
    // Two decoded fields and thirty added ones, less the erased a.
    EXPECT_EQ(record.size(), 31U);
    EXPECT_EQ(record["key29"], 29);
    EXPECT_EQ(record["b"], 2);
    EXPECT_EQ(json::encode(copy), R"({"a":1,"b":2})");
}

TEST(ValueTest, AWalkSurvivesItsContainerChangingOrGoing) {
    Value list = Value::list({1, 2, 3, 4});
    int sum = 0;
    for (const Value item : list.items()) {
        sum += item.toInt32();
        // In the first round the variable gives up its list, whose last item is popped on the way
        // out. From then on the walk itself has to keep the list alive.
        if (list.isList())
            std::exchange(list, nullptr).pop();
    }
    // The 4 was popped before the walk reached it, which leaves 1 + 2 + 3.
    EXPECT_EQ(sum, 6);
}

TEST(ValueTest, AHandleHoldsItsObjectAndCannotBeEncoded) {
    struct Thing : virtual Object {};
    Value list = Value::list({make<Thing>()});
    const Weak<Thing> weak = list[0].as<Thing>();
    Object::drainReleased();
    EXPECT_TRUE(weak);
    // Cloning copies the list but not the object, so both handles refer to the same Thing.
    EXPECT_EQ(list.clone()[0], list[0]);
    EXPECT_THROW(json::encode(list), TypeError);
    // The list held the last handle, so the object is released here and freed by the drain that
    // follows.
    list = nullptr;
    Object::drainReleased();
    EXPECT_FALSE(weak);
}

} // namespace
} // namespace zanderly
