#include <gtest/gtest.h>

#include <vector>

#include "KRVSysSimpleHashTable.h"

namespace {

unsigned int HashPointer(void* element) {
  return KRVSimpleHashIt(element);
}
int ComparePointers(void* element1, void* element2) {
  return KRVSimpleHashCompare(element1, element2);
}
// Every element in one bucket: the chains alone must keep the table right.
unsigned int OneBucket(void*) {
  return 7;
}

struct TableCase {
  const char* name;
  KRVSysSimpleHashTable::HashFunction hash;
};

class SimpleHashTableTest : public ::testing::TestWithParam<TableCase> {};

// Inserting many elements (past several doublings), refusing duplicates, removing from the
// middle (the last element takes the freed index) and finding every survivor again.
TEST_P(SimpleHashTableTest, KeepsEveryElementFindableThroughGrowthAndRemoval) {
  KRVSysSimpleHashTable table(3, GetParam().hash, &ComparePointers);
  std::vector<int> storage(200);
  for (int& value : storage) EXPECT_EQ(table.Insert(&value), 1);
  EXPECT_EQ(table.Insert(&storage[5]), 0);
  EXPECT_EQ(table.Insert(nullptr), 0);
  EXPECT_EQ(table.Size(), 200);
  EXPECT_EQ(table.Get(0), &storage[0]);
  EXPECT_EQ(table.Get(200), nullptr);

  EXPECT_EQ(table.Remove(&storage[10]), &storage[10]);
  EXPECT_EQ(table.Get(10), &storage[199]);
  EXPECT_EQ(table.Remove(&storage[10]), nullptr);
  EXPECT_EQ(table.Remove(&storage[199]), &storage[199]);
  EXPECT_EQ(table.Size(), 198);
  for (size_t i = 0; i < storage.size(); ++i) {
    const bool removed = i == 10 || i == 199;
    EXPECT_EQ(table.Locate(&storage[i]), removed ? nullptr : &storage[i]) << i;
  }
  table.RemoveAll();
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.Locate(&storage[0]), nullptr);
}

const TableCase kTables[] = {{"PointerHash", &HashPointer}, {"OneBucket", &OneBucket}};
INSTANTIATE_TEST_SUITE_P(Hashes, SimpleHashTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
