/*
 * Covers content tables from two sides: finding rows, reporting gaps and preparing an install in
 * memory, and fetching the table file with its digest, cache and package. The table tests fill
 * G::cnt directly through setTables() or initContent(); ContentLoading goes through announce(),
 * with serve() putting the file on the server. Content errors gather until takeContentErrors() is
 * called.
 */
#include "link/Content.h"
#include "base/Amf3.h"
#include "base/Crypto.h"
#include "link/Spinner.h"
#include "link/content/ContentDataUtil.h"
#include "shell/Options.h"
#include "support/Allocations.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The given tables, and a row for each other table that an install reads.
Value tablesWith(std::string_view given) {
    Value tables = json::decode(given);
    for (const char* name :
         {"achievement_groups", "animal_details", "animal_moods", "animal_ranking_rewards", "avatars", "book_tabs",
          "collections", "expansions", "game_maps", "iap_shop_objects", "iap_shop_tabs", "object_constructions",
          "shop_objects", "shop_tabs", "supply_center_items", "template_objects", "warehouse_tabs"}) {
        // A blank row rather than an empty list, because an empty table is reported as a content
        // error.
        if (!tables.has(name))
            tables.set(name, json::decode(R"([{"id":"blank"}])"));
    }
    return tables;
}

std::string idsOf(const Value& rows) {
    std::string ids;
    for (const Value row : rows.items())
        ids += row["id"].toText() + " ";
    return ids;
}

using ContentTables = LinkTest;

TEST_F(ContentTables, FindsTheFirstRowByTableFieldAndId) {
    G::cnt->setTables(
        json::decode(R"({"a":[{"id":"bc","n":1},{"id":12,"n":2},{"id":"12","n":3},{}],"ab":[{"id":"c","n":4}]})"));
    // "a" with "bc" and "ab" with "c" read the same when joined, so this pair fails if table and
    // id are run together in a key.
    EXPECT_EQ(G::cnt->getData("a", "bc")["n"], 1);
    EXPECT_EQ(G::cnt->getData("ab", "c")["n"], 4);
    // Number 12 and text "12" match alike, and the earlier row wins; the third row is reached only
    // through its n.
    EXPECT_EQ(G::cnt->getData("a", "12")["n"], 2);
    EXPECT_EQ(G::cnt->getData("a", 3, {}, "n")["id"], "12");
    EXPECT_TRUE(G::cnt->getData("a", Value()).isNull());
    EXPECT_TRUE(G::cnt->getData("none", 1).isNull());

    // New tables must also drop what earlier lookups found, or this would still give 1.
    G::cnt->setTables(json::decode(R"({"a":[{"id":"bc","n":5}]})"));
    EXPECT_EQ(G::cnt->getData("a", "bc")["n"], 5);
}

TEST_F(ContentTables, FindingARowAgainAllocatesNothing) {
    if (!allocationsSoFar())
        GTEST_SKIP() << "Only the address sanitizer's allocator can be watched";
    G::cnt->setTables(json::decode(R"({"a_table_with_a_long_name":[{"id":"a_row_with_a_long_id"},{"id":12}]})"));
    const Value longId = "a_row_with_a_long_id";
    const auto allocationsToFind = [&] {
        const int before = *allocationsSoFar();
        for (const Value& id : {longId, Value(12)})
            G::cnt->getData("a_table_with_a_long_name", id).set("found", true);
        return *allocationsSoFar() - before;
    };
    // The first round pays for the new field and whatever a find keeps; the second must do without
    // allocating.
    EXPECT_GT(allocationsToFind(), 0);
    EXPECT_EQ(allocationsToFind(), 0);
}

TEST_F(ContentTables, ReportsMissingFieldsOnceAndMissingTablesAlways) {
    G::cnt->setTables(json::decode(R"({"a":[{"id":1,"x":"undefined","y":"undefined","z":"undefined"}],"b":[]})"));
    for (int round = 0; round < 2; ++round) {
        // y is named as allowed to be missing, so the report lists x and z, and only in the first
        // round; the absent table is reported in both, though a list is still returned.
        G::cnt->getData("a", 1, {"y"});
        EXPECT_TRUE(G::cnt->getTable("none").isList());
    }
    G::cnt->getTable("b");
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("properties:\nx\nz\n"), HasSubstr("No such table: none"),
                                                 HasSubstr("No such table: none"), HasSubstr("empty table b")));
}

TEST_F(ContentTables, AnInstallSortsFiltersAndDistributes) {
    G::cnt->initContent(tablesWith(R"({
        "supply_center_items": [{"id":9}, {"id":10}],
        "shop_tabs": [{"id":"a","position":2}, {"id":"b","position":5,"type":"template_objects"}, {"id":"c","position":10}],
        "object_constructions": [{"id":"a","visual":{}}, {"id":"b","visual":{"book":{"priority":7}}}],
        "expansions": [{"id":"near","column":0,"row":0,"width":12}, {"id":"far","column":60,"row":12,"width":12}],
        "game_maps": [{"id":"start","objects":[
            {"id":"a","positioning":{"_type_":"positioning_tile","col":11,"row":3}},
            {"id":"b","positioning":{"_type_":"positioning_point","x":9000,"y":700}},
            {"id":"c","positioning":{"_type_":"positioning_tile","col":12,"row":3}},
            {"id":"d"}]}]})"));
    EXPECT_TRUE(G::contentInit);
    EXPECT_EQ(idsOf(G::cnt->getTable("supply_center_items")), "10 9 ");
    EXPECT_EQ(idsOf(G::cnt->getTable("shop_tabs")), "c a ");
    EXPECT_EQ(idsOf(G::cnt->getTable("object_constructions")), "b a ");
    // near spans columns 0 to 11, so a at 11 is inside and c at 12 is in neither expansion; d has
    // no position and is left out too.
    EXPECT_EQ(idsOf(G::cnt->getData("expansions", "near")["start"]), "a ");
    EXPECT_EQ(idsOf(G::cnt->getData("expansions", "far")["start"]), "b ");
}

TEST(ContentArguments, AreSearchedDepthFirst) {
    // A null value doesn't end the search, but 0 does: the nested 0 is reached before the later 9.
    const Value args = json::decode(R"([["time",null], {"args":[["other",1], {"args":[["time",0]]}]}, ["time",9]])");
    EXPECT_EQ(ContentDataUtil::getFromArgs(args, "time"), 0);
    EXPECT_TRUE(ContentDataUtil::getFromArgs(args, "mask").isNull());
}

class ContentLoading : public LinkTest {
protected:
    void announce(std::string_view version = "v1") {
        // Reset so that a true value afterwards proves that this announcement, not an earlier one,
        // led to the install.
        G::contentInit = false;
        G::cnt->setContent(Value::record({{"revision", 5}, {"url", "http://content/"}, {"version", version}}));
        flush();
    }

    void serve() {
        http.serve("http://content/v1.amf", file);
        http.serve("http://content/v1.amf.md5", crypto::md5Hex(file) + "  v1.amf");
    }

    const Bytes file = amf3::encode(tablesWith("{}"));
};

TEST_F(ContentLoading, DownloadsOnceAndAgainWhenTheCacheIsTamperedWith) {
    serve();
    announce();
    EXPECT_TRUE(G::contentInit);
    EXPECT_EQ(G::options->contentRevision(), 5);

    announce();
    EXPECT_TRUE(G::contentInit);
    // The digest is the last request, so the matching cached file wasn't downloaded again.
    EXPECT_EQ(http.last().request.url, "http://content/v1.amf.md5");

    platform::storage().append("content/v1.amf", asBytes("x"));
    announce();
    EXPECT_TRUE(G::contentInit);
    EXPECT_EQ(platform::storage().read("content/v1.amf"), file);
}

TEST_F(ContentLoading, TakesThePackagedRevisionFromThePackage) {
    serve();
    // The announced revision is 5; the x ahead of it must not get in the way. Nothing is noted in
    // the options, so contentRevision() stays 0.
    packageFiles().writeText("content/content.config", "revision,x\nrevision,5\n");
    packageFiles().write("content/v1.amf", file);
    announce();
    EXPECT_TRUE(G::contentInit);
    EXPECT_EQ(http.exchanges.size(), 1U);
    EXPECT_EQ(G::options->contentRevision(), 0);
}

TEST_F(ContentLoading, AFailedOrUnreadableDownloadOffersARetry) {
    announce();
    EXPECT_THAT(Spinner::current()->categories(), ElementsAre(Spinner::CONTENT_CATEGORY));
    http.last().fail();
    answerDialog();
    http.last().respond("\x0a\x0b");
    flush();
    EXPECT_FALSE(G::contentInit);
    EXPECT_EQ(G::options->contentRevision(), 0);

    // Served before the dialog is answered, since the answer starts the next attempt.
    serve();
    answerDialog();
    EXPECT_TRUE(G::contentInit);
    EXPECT_THAT(Spinner::current()->categories(), IsEmpty());
}

TEST_F(ContentLoading, RefusesAVersionThatIsAPath) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length: without it "a\0b" would end at the null and pass as "a". The
    // version becomes a file name in storage, so refusal comes before any request.
    for (const std::string_view version : {"../options"sv, "a/b"sv, "a\\b"sv, "a\0b"sv, ".."sv})
        EXPECT_THROW(announce(version), DecodeError);
    EXPECT_TRUE(http.exchanges.empty());
}

} // namespace
} // namespace zanderly::link
