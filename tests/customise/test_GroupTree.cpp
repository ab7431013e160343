/*
 * Checks how a counted list of group names and a function from picture number to group number
 * become a tree. Groups keep the order of the list, and a picture whose group number is not listed
 * is left out.
 */
#include "customise/GroupTree.h"

#include <gtest/gtest.h>

TEST(GroupTree, GroupsHoldTheirPicturesNumberedFromOne) {
    // Pictures 1..6 in groups 2, 1, 2, 3 (not listed), 0 (not listed), 1.
    const int groupOf[] = {0, 2, 1, 2, 3, 0, 1};
    // The first entry is the count, and the names after it are groups 1 and 2. Pictures are asked
    // for from 1, so groupOf[0] is filler. Classic gets pictures 2 and 6: Text counts within the
    // group, Index keeps the picture's own number.
    auto tree = GroupTree::Build({"2", "Classic", "Drawn"}, 6, [&](int i) { return groupOf[i]; });
    ASSERT_EQ(tree.size(), 2);
    EXPECT_EQ(tree[0].Name, "Classic");
    ASSERT_EQ(tree[0].Items.size(), 2);
    EXPECT_EQ(tree[0].Items[0].Text, "Classic 1");
    EXPECT_EQ(tree[0].Items[0].Index, 2);
    EXPECT_EQ(tree[0].Items[1].Text, "Classic 2");
    EXPECT_EQ(tree[0].Items[1].Index, 6);
    EXPECT_EQ(tree[1].Name, "Drawn");
    ASSERT_EQ(tree[1].Items.size(), 2);
    EXPECT_EQ(tree[1].Items[1].Text, "Drawn 2");
    EXPECT_EQ(tree[1].Items[1].Index, 3);
}

TEST(GroupTree, CountedListIsReadOnlyAsFarAsItGoes) {
    auto one = [](int) { return 1; };
    EXPECT_TRUE(GroupTree::Build({}, 3, one).isEmpty());
    EXPECT_TRUE(GroupTree::Build({"0", "Ignored"}, 3, one).isEmpty());
    // The count promises five names but one is there, so the tree ends at one group.
    EXPECT_EQ(GroupTree::Build({"5", "Only"}, 3, one).size(), 1);
    // Two groups of the same name stay two groups.
    auto tree = GroupTree::Build({"2", "Same", "Same"}, 2, [](int i) { return i; });
    ASSERT_EQ(tree.size(), 2);
    EXPECT_EQ(tree[1].Items.value(0).Index, 2);
}
