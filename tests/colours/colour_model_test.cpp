/*
 * Tests the colour model's functions on a ColourData: appending colour sets and pairs, deleting a
 * pair, numbering palette colours and finding sets and colours by name or number. A set's pairs
 * form a singly linked list from pFirstPair through pNext, with pLastPair marking the tail that
 * appends go after. The helper LinkedPairs walks that list and checks pLastPair against the node
 * it ended on, so every check of a set's pairs also checks the tail pointer.
 */
#include "colours/colour_model.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "definitions/vehicle_def.h"

namespace torqlet {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The pairs reachable from pFirstPair, checking on the way that pLastPair is the last of them.
Pairs LinkedPairs(const CarColourSet& set) {
    Pairs pairs;
    const ColourPair* last = nullptr;
    // The walk ends at a null pNext; on an empty set last stays null, so an empty set must also
    // have a null pLastPair.
    for (const ColourPair* pair = set.pFirstPair; pair; pair = pair->pNext) {
        pairs.emplace_back(pair->nColour1, pair->nColour2);
        last = pair;
    }
    EXPECT_EQ(set.pLastPair, last);
    return pairs;
}

TEST(ColourModel, AppendPairToEmptySetAndAfterTheLast) {
    ColourData data;
    CarColourSet* set = AppendColourSet(data, "sedan");
    EXPECT_EQ(LinkedPairs(*set), Pairs{});

    // Into an empty set the first pair becomes the head as well as the tail.
    ColourPair* first = AppendColourPair(data, *set, 1, 2);
    EXPECT_EQ(set->pFirstPair, first);
    EXPECT_EQ(LinkedPairs(*set), (Pairs{{1, 2}}));

    // Appending to a set that has pairs leaves the head alone and links the new pair after the old
    // tail.
    AppendColourPair(data, *set, 3, 4);
    EXPECT_EQ(set->pFirstPair, first);
    EXPECT_EQ(LinkedPairs(*set), (Pairs{{1, 2}, {3, 4}}));
}

TEST(ColourModel, DeletePairKeepsTheLinksRight) {
    struct Case {
        int pairCount;
        int deleted;
        Pairs left;
    };
    // Pair i holds (i, i), so the pairs left show which one went: deleting index 1 of 3 leaves
    // (0,0) and (2,2).
    const Case cases[] = {
        {3, 0, {{1, 1}, {2, 2}}},  // first
        {3, 1, {{0, 0}, {2, 2}}},  // middle
        {3, 2, {{0, 0}, {1, 1}}},  // last
        {1, 0, {}},                // only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pairCount << " pairs, delete " << c.deleted);
        ColourData data;
        CarColourSet* set = AppendColourSet(data, "sedan");
        std::vector<ColourPair*> pairs;
        for (int i = 0; i < c.pairCount; ++i) {
            pairs.push_back(AppendColourPair(data, *set, i, i));
        }
        // True means the pair was found in this set and unlinked, with head and tail moved when it
        // was one of them.
        EXPECT_TRUE(DeleteColourPair(*set, pairs[c.deleted]));
        EXPECT_EQ(LinkedPairs(*set), c.left);
        // The set stays usable: a new pair goes after the new last one.
        AppendColourPair(data, *set, 9, 9);
        Pairs expected = c.left;
        expected.emplace_back(9, 9);
        EXPECT_EQ(LinkedPairs(*set), expected);
    }
}

TEST(ColourModel, DeleteRefusesAPairOfAnotherSet) {
    ColourData data;
    CarColourSet* sedan = AppendColourSet(data, "sedan");
    CarColourSet* truck = AppendColourSet(data, "truck");
    AppendColourPair(data, *sedan, 1, 2);
    ColourPair* truckPair = AppendColourPair(data, *truck, 3, 4);

    // A pair of another set and a null pointer are both refused with false, and neither set's list
    // changes.
    EXPECT_FALSE(DeleteColourPair(*sedan, truckPair));
    EXPECT_FALSE(DeleteColourPair(*sedan, nullptr));
    EXPECT_EQ(LinkedPairs(*sedan), (Pairs{{1, 2}}));
    EXPECT_EQ(LinkedPairs(*truck), (Pairs{{3, 4}}));
}

TEST(ColourModel, PaletteColoursAreNumberedInOrderWhateverTheyCarry) {
    ColourData data;
    PaletteColour colour;
    // The 42 placed in nIndex is overwritten: appends number colours from NextPaletteIndex, giving
    // 0 then 1 and leaving the counter at 2.
    colour.nIndex = 42;
    colour.Name = "blue";
    EXPECT_EQ(AppendPaletteColour(data, colour)->nIndex, 0);
    EXPECT_EQ(AppendPaletteColour(data, colour)->nIndex, 1);
    EXPECT_EQ(data.NextPaletteIndex, 2);
    // Lookup goes by the assigned number, so 42, the number the caller set, and -1 find nothing.
    EXPECT_EQ(FindPaletteColour(data, 1), data.PaletteList.Last());
    EXPECT_EQ(FindPaletteColour(data, 42), nullptr);
    EXPECT_EQ(FindPaletteColour(data, -1), nullptr);
}

TEST(ColourModel, LookupsByNameAreExactAndTakeTheFirst) {
    ColourData data;
    // Both sets of one name are kept; lookup returns the first, and the match is exact, so a
    // change of case or a trailing space finds nothing.
    CarColourSet* first = AppendColourSet(data, "sedan");
    AppendColourSet(data, "sedan");
    EXPECT_EQ(FindColourSet(data, "sedan"), first);
    EXPECT_EQ(FindColourSet(data, "Sedan"), nullptr);
    EXPECT_EQ(FindColourSet(data, "sedan "), nullptr);

    VehicleDef definition;
    definition.VehicleName = "sedan";
    // HasColourSet compares the definition's VehicleName exactly, and a null definition has no
    // set.
    EXPECT_TRUE(HasColourSet(data, &definition));
    definition.VehicleName = "SEDAN";
    EXPECT_FALSE(HasColourSet(data, &definition));
    EXPECT_FALSE(HasColourSet(data, nullptr));
}

}  // namespace
}  // namespace torqlet
