/*
 * Checks how single records and tables hold remote changes back until they are applied. Incoming
 * values wait in newData, and for tables also in deletedEntries, while areChangesPending says
 * whether ApplyRemoteChanges may move them into data. The tests fill these fields by hand in place
 * of a database, which is given as null or left out.
 */
#include "ballmaze/model/db_table.h"
#include "ballmaze/model/user_data.h"

#include <gmock/gmock.h>

namespace Marblo {
namespace {

using testing::ElementsAre;

TEST(DBStruct, InitialisingDropsPendingChangesAndApplyingTakesTheWaitingRecord) {
    const DBStruct<UserData> unnamed;
    EXPECT_EQ(unnamed.dbPathName, "<<UNNAMED STRUCT>>");

    DBStruct<UserData> record("DB_Users/u1", nullptr);
    record.newData = UserData("Bo", "u2");
    record.areChangesPending = true;
    // Overwrites the waiting record as well as the flag, so Bo can't be applied later.
    record.Initialize(UserData("Ada", "u1"));
    EXPECT_EQ(record.newData.name, "Ada");
    EXPECT_FALSE(record.areChangesPending);

    record.ApplyRemoteChanges(); // nothing pending: nothing changes
    record.newData.name = "Ada Lovelace";
    EXPECT_EQ(record.data.name, "Ada");
    record.areChangesPending = true;
    record.ApplyRemoteChanges();
    EXPECT_EQ(record.data.name, "Ada Lovelace");
    EXPECT_FALSE(record.areChangesPending);

    record.newData.name = "Discarded";
    record.areChangesPending = true;
    record.DiscardRemoteChanges();
    // Discarding has lowered the flag, so this call leaves data as it was.
    record.ApplyRemoteChanges();
    EXPECT_EQ(record.data.name, "Ada Lovelace");
    EXPECT_EQ(record.GetUniqueKey(), "");
}

TEST(DBTable, KeysAreAddedOnceAndReadAsNullWhenAbsent) {
    DBTable<std::string> table("Top", nullptr);
    EXPECT_EQ(DBTable<int>().tableName, "<<UNNAMED TABLE>>");
    table.Add("a", "first");
    // Add marks the entry dirty by itself, whereas Set stores the flag it is handed.
    EXPECT_TRUE(table.Get("a")->isDirty);
    EXPECT_EQ(table.Get("a")->data, "first");
    EXPECT_EQ(table.Get("b"), nullptr);
    EXPECT_THROW(table.Add("a", "again"), std::invalid_argument);
    // Set doesn't overwrite: like Add, it refuses a key that is already there.
    EXPECT_THROW(table.Set("a", {false, "again"}), std::invalid_argument);
    table.Set("b", {false, "second"});
    EXPECT_FALSE(table.Get("b")->isDirty);
    EXPECT_EQ(table.Get("a")->data, "first");
}

TEST(DBTable, ApplyingRemovesThenWritesAndKeepsTheWaitingLists) {
    DBTable<int> table;
    table.Add("kept", 1);
    table.Set("gone", {false, 2});
    table.Set("changed", {false, 3});
    // Covers each case at once: a key to remove, one that doesn't exist and must be ignored, one
    // to overwrite and one to create.
    table.deletedEntries = {"gone", "never there"};
    table.newData = {{"changed", 30}, {"new", 4}};

    table.ApplyRemoteChanges(); // nothing pending yet
    EXPECT_EQ(table.data.size(), 3u);

    table.areChangesPending = true;
    table.ApplyRemoteChanges();
    EXPECT_FALSE(table.areChangesPending);
    EXPECT_EQ(table.Get("gone"), nullptr);
    EXPECT_EQ(table.Get("changed")->data, 30);
    // An existing entry takes the value 30 and stays clean, while an entry created by applying
    // comes out dirty.
    EXPECT_FALSE(table.Get("changed")->isDirty);
    EXPECT_TRUE(table.Get("new")->isDirty);
    EXPECT_EQ(table.Get("new")->data, 4);
    EXPECT_THAT(table.deletedEntries, ElementsAre("gone", "never there"));
    EXPECT_EQ(table.newData.size(), 2u);

    // Clearing and pushing reach no database: the table stays as it is.
    table.Clear();
    table.PushData();
    // These three are kept, changed and new.
    EXPECT_EQ(table.data.size(), 3u);
}

TEST(DBTable, ReadsAnEntryFromJsonNamingTheTableInErrors) {
    const DBTable<UserData> users("DB_Users", nullptr);
    EXPECT_EQ(users.GetFromJson(R"({"id": "u1", "name": "Ada"})").name, "Ada");
    try {
        (void)users.GetFromJson(R"({"name": 5})");
        ADD_FAILURE() << "a number is no name";
    } catch (const std::exception& error) {
        // The table's name in the message is what tells the reader where the bad record lies.
        EXPECT_THAT(error.what(), testing::HasSubstr("DB_Users"));
    }
}

} // namespace
} // namespace Marblo
