// Carrying several cards: the capacity, the run search, and the plans of the simple carry, the
// carry through an empty column and the column move, replayed step by step.

#include "FreeCellFixtures.h"
#include "games/freecell/FreeCellCarry.h"

#include <gtest/gtest.h>

using namespace freecell_test;

namespace {

struct CapacityCase {
    int f, n, most;
};

TEST(FreeCellCarry, CapacityGrowsWithFreeCellsAndEmptyColumns)
{
    // n = 0: f + 1; n = 1: 2f + 2; n = 2: 3f + 4; n = 3: 4f + 7.
    const CapacityCase cases[] = {
        {0, 0, 1}, {1, 0, 2}, {4, 0, 5}, {0, 1, 2},  {1, 1, 4},  {4, 1, 10},
        {0, 2, 4}, {2, 2, 10}, {4, 2, 16}, {0, 3, 7}, {3, 3, 19}, {4, 8, 4 * 8 + 5 + 36},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maxCarry(c.f, c.n), c.most) << "f=" << c.f << " n=" << c.n;
    for (int f = 0; f <= 4; ++f)
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(maxCarry(f, n), maxCarry(f, n - 1) + f + n) << "f=" << f << " n=" << n;
}

struct SequenceCase {
    const char* column;
    const char* target;
    int count;
};

TEST(FreeCellCarry, SequenceSearchFindsTheRunWhoseTopFitsTheTarget)
{
    const SequenceCase cases[] = {
        {"9S 8H 7C 6D", "TD", 4},    // the whole run from the 9 fits a red ten
        {"9S 8H 7C 6D", "9C", 3},    // the 8 is the base
        {"9S 8H 7C 6D", "7S", 1},    // the last card itself fits
        {"9S 8H 7C 6D", "JH", 0},    // nothing in the run is a ten
        {"9S 8H 7C 6D", "TS", 0},    // a ten of the same colour as the 9
        {"KD 9S 8H 7C", "TH", 3},    // the King is no part of the run, the 9 fits anyway
        {"KD 9S 8H 7C", "QS", 0},    // the run breaks before reaching a Jack
        {"8H 8S 7H", "9D", 2},       // 8S and 7H alternate, 8H does not continue the run
        {"8H 8S 7H", "9C", 0},       // the run stops at 8S, which is black like the 9C
        {"7C", "8D", 1},
        {"7C", "9D", 0},             // a one-card column: row 0 ends the search
        {"", "8D", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findSequence(Cards(c.column), Card(c.target)), c.count)
            << c.column << " onto " << c.target;
}

// Replays a plan move by move and checks that every step is one a player could make with a
// single card: into an empty free cell, into an empty column, or onto a card it goes on.
void ExpectEveryStepLegal(FreeCellTable table, const CarryPlan& plan)
{
    for (size_t i = 0; i < plan.size(); ++i) {
        const CarryAction& a = plan[i];
        if (a.kind != CarryAction::Move)
            continue;
        const int card = TopOf(table, a.from);
        ASSERT_NE(card, NoCard) << "step " << i << " takes from an empty pile\n" << Dump(table);
        if (a.to.kind == FreeCellPile::Cell) {
            ASSERT_EQ(table.cells[a.to.index], NoCard) << "step " << i << "\n" << Dump(table);
        } else {
            ASSERT_EQ(a.to.kind, FreeCellPile::Column);
            const int under = table.lastCard(a.to.index);
            ASSERT_TRUE(under == NoCard || BuildsDownAlternating(card, under))
                << "step " << i << ": " << Name(card) << " onto " << Name(under) << "\n"
                << Dump(table);
        }
        table.put(a.to, table.take(a.from));
    }
}

int MoveCount(const CarryPlan& plan)
{
    int n = 0;
    for (const auto& a : plan)
        n += a.kind == CarryAction::Move;
    return n;
}

struct CarryCase {
    const char* what;
    FreeCellTable table;
    int source, target;
    const char* sourceAfter;
    const char* targetAfter;
};

TEST(FreeCellCarry, CarriesEndWithTheRunOnTheTargetAndEveryParkingPlaceEmptyAgain)
{
    const CarryCase cases[] = {
        {"two cards, one free cell",
         Table({"KC 9S 8H", "TD", "QC", "QD", "QH", "QS", "JC", "JD"}, {"2C", "", "2D", "2H"}), 0,
         1, "KC", "TD 9S 8H"},
        {"five cards through four free cells",
         Table({"KC 9S 8H 7C 6D 5S", "TD", "QC", "QD", "QH", "QS", "JC", "JD"}), 0, 1, "KC",
         "TD 9S 8H 7C 6D 5S"},
        {"two cards through the only empty column",
         Table({"KC 9S 8H", "TD", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "2S", "2D", "2H"}), 0,
         1, "KC", "TD 9S 8H"},
        {"five cards, one cell, two columns",
         Table({"KC 9S 8H 7C 6D 5S", "TD", "", "", "QH", "QS", "JC", "JD"}, {"2C", "", "2D", "2H"}),
         0, 1, "KC", "TD 9S 8H 7C 6D 5S"},
        {"through an empty column: four cards, one cell, one column",
         Table({"KC 9S 8H 7C 6D", "TD", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "", "2D", "2H"}),
         0, 1, "KC", "TD 9S 8H 7C 6D"},
        {"through empty columns: four cards, no cell, two columns",
         Table({"KC 9S 8H 7C 6D", "TD", "", "", "QH", "QS", "JC", "JD"}, {"2C", "2S", "2D", "2H"}),
         0, 1, "KC", "TD 9S 8H 7C 6D"},
        {"through empty columns twice: twelve cards, three cells, two columns",
         Table({"QD JC TH 9S 8D 7C 6H 5S 4D 3C 2H AS", "KC", "", "3S", "", "4S", "5C", "5H"},
               {"", "AH", "", ""}),
         0, 1, "", "KC QD JC TH 9S 8D 7C 6H 5S 4D 3C 2H AS"},
        {"a run starting at row 0 empties its column",
         Table({"9S 8H 7C", "TD", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "", "2D", "2H"}), 0,
         1, "", "TD 9S 8H 7C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CarryOutcome out = planCarry(c.table, c.source, c.target);
        ASSERT_EQ(out.kind, CarryOutcome::Carry) << Dump(c.table);
        ExpectEveryStepLegal(c.table, out.plan);
        const FreeCellTable after = ApplyPlan(c.table, out.plan);
        EXPECT_EQ(Names(after.columns[c.source]), c.sourceAfter) << Dump(after);
        EXPECT_EQ(Names(after.columns[c.target]), c.targetAfter) << Dump(after);
        for (int col = 0; col < ColumnCount; ++col)
            if (col != c.source && col != c.target) {
                EXPECT_EQ(after.columns[col], c.table.columns[col]) << "column " << col;
            }
        EXPECT_EQ(after.cells, c.table.cells);
        ASSERT_FALSE(out.plan.empty());
        EXPECT_EQ(out.plan.front().kind, CarryAction::Unselect);
    }
}

TEST(FreeCellCarry, SimpleCarryParksInFreeCellsFirstAndBringsTheLastParkedBackFirst)
{
    // Three cards with free cells 1 and 3 empty: 5S to cell 1, 6D to cell 3, 7C onto the
    // target, then 6D and 5S back.
    const FreeCellTable t =
        Table({"KC 7C 6D 5S", "8H", "QC", "QD", "QH", "QS", "JC", "JD"}, {"2C", "", "2D", ""});
    const CarryOutcome out = planCarry(t, 0, 1);
    ASSERT_EQ(out.kind, CarryOutcome::Carry);
    const FreeCellPile col0{FreeCellPile::Column, 0}, col1{FreeCellPile::Column, 1};
    const FreeCellPile cell1{FreeCellPile::Cell, 1}, cell3{FreeCellPile::Cell, 3};
    const CarryPlan expected = {
        {CarryAction::Unselect, {}, {}},   {CarryAction::Move, col0, cell1},
        {CarryAction::Move, col0, cell3},  {CarryAction::Move, col0, col1},
        {CarryAction::Move, cell3, col1},  {CarryAction::Move, cell1, col1},
    };
    EXPECT_EQ(out.plan, expected);
}

TEST(FreeCellCarry, SimpleCarryUsesTheLowestEmptyColumnsAfterTheCells)
{
    // Four cards, one free cell, empty columns 3 and 6: 5S to the cell, 6D to column 3, 7C to
    // column 6, the 8H onto the target; then 7C, 6D (columns, last parked first), then 5S.
    const FreeCellTable t = Table({"KC 8H 7C 6D 5S", "9S", "QC", "", "QH", "QS", "", "JD"},
                                  {"2C", "2S", "", "2H"});
    const CarryOutcome out = planCarry(t, 0, 1);
    ASSERT_EQ(out.kind, CarryOutcome::Carry);
    const FreeCellPile col0{FreeCellPile::Column, 0}, col1{FreeCellPile::Column, 1},
        col3{FreeCellPile::Column, 3}, col6{FreeCellPile::Column, 6}, cell2{FreeCellPile::Cell, 2};
    const CarryPlan expected = {
        {CarryAction::Unselect, {}, {}}, {CarryAction::Move, col0, cell2},
        {CarryAction::Move, col0, col3}, {CarryAction::Move, col0, col6},
        {CarryAction::Move, col0, col1}, {CarryAction::Move, col6, col1},
        {CarryAction::Move, col3, col1}, {CarryAction::Move, cell2, col1},
    };
    EXPECT_EQ(out.plan, expected);
}

TEST(FreeCellCarry, CarryThroughAnEmptyColumnFirstFillsItWithTheBottomCards)
{
    // f = 1, n = 1, four cards: the column move takes the bottom two into column 2 (5S to the
    // cell, 6D into the column, 5S back), then 8H 7C are carried, then the two from column 2.
    const FreeCellTable t =
        Table({"KC 8H 7C 6D 5S", "9S", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "", "2D", "2H"});
    const CarryOutcome out = planCarry(t, 0, 1);
    ASSERT_EQ(out.kind, CarryOutcome::Carry);
    ASSERT_EQ(out.limit, 4);
    const FreeCellPile col0{FreeCellPile::Column, 0}, col1{FreeCellPile::Column, 1},
        col2{FreeCellPile::Column, 2}, cell1{FreeCellPile::Cell, 1};
    const CarryPlan expected = {
        // the column move into column 2
        {CarryAction::Unselect, {}, {}},
        {CarryAction::Move, col0, cell1},
        {CarryAction::Move, col0, col2},
        {CarryAction::Move, cell1, col2},
        // the rest of the source onto the target
        {CarryAction::Select, col0, {}},
        {CarryAction::Unselect, {}, {}},
        {CarryAction::Move, col0, cell1},
        {CarryAction::Move, col0, col1},
        {CarryAction::Move, cell1, col1},
        // column 2's cards onto the target
        {CarryAction::Select, col2, {}},
        {CarryAction::Unselect, {}, {}},
        {CarryAction::Move, col2, cell1},
        {CarryAction::Move, col2, col1},
        {CarryAction::Move, cell1, col1},
    };
    EXPECT_EQ(out.plan, expected);
}

struct RefusalCase {
    const char* what;
    FreeCellTable table;
    CarryOutcome::Kind kind;
    int limit;
};

TEST(FreeCellCarry, RefusesRunsThatAreTooLongOrDoNotFit)
{
    const RefusalCase cases[] = {
        {"six cards, four cells, no column: the limit is 5",
         Table({"KC 9S 8H 7C 6D 5S 4H", "TD", "QC", "QD", "QH", "QS", "JC", "JD"}),
         CarryOutcome::TooMany, 5},
        {"three cards, no cell, one empty column: the limit is 2",
         Table({"KC 9S 8H 7C", "TD", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "2S", "2D", "2H"}),
         CarryOutcome::TooMany, 2},
        {"no room at all",
         Table({"KC 9S 8H", "TD", "QC", "QD", "QH", "QS", "JC", "JD"}, {"2C", "2S", "2D", "2H"}),
         CarryOutcome::Nothing, 0},
        {"no run reaches the target's rank",
         Table({"KC 9S 8H", "JD", "QC", "QD", "QH", "QS", "JC", "TD"}), CarryOutcome::Nothing, 0},
        {"the run breaks on two cards of one colour",
         Table({"KC 9S 8D 7H", "TD", "QC", "QD", "QH", "QS", "JC", "JD"}), CarryOutcome::Nothing,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CarryOutcome out = planCarry(c.table, 0, 1);
        EXPECT_EQ(out.kind, c.kind);
        if (c.kind == CarryOutcome::TooMany) {
            EXPECT_EQ(out.limit, c.limit);
        }
        EXPECT_TRUE(out.plan.empty());
    }
}

TEST(FreeCellCarry, EveryRunWithinTheLimitIsCarriedForAllRoomCombinations)
{
    // A long run on column 0, a black King on column 1 as the target; the room is varied by
    // filling free cells and columns 2 to 7 with unrelated cards.
    const std::vector<int> run = Cards("QH JC TD 9S 8H 7C 6D 5S 4H 3C 2D AS");
    for (int f = 0; f <= 4; ++f) {
        for (int n = 0; n <= 3; ++n) {
            const int most = maxCarry(f, n);
            for (int count = 1; count <= int(run.size()); ++count) {
                FreeCellTable t;
                t.columns[0] = Cards("KD");
                t.columns[0].insert(t.columns[0].end(), run.begin(), run.begin() + count);
                t.columns[1] = Cards("KS");
                const int fillers[] = {Card("2C"), Card("2S"), Card("2H"), Card("3D")};
                for (int j = 0; j < 4 - f; ++j)
                    t.cells[j] = fillers[j];
                const int colFillers[] = {Card("3S"), Card("3H"), Card("4C"), Card("4S"),
                                          Card("5C"), Card("5H")};
                for (int c = 2; c < 8 - n; ++c)
                    t.columns[c] = {colFillers[c - 2]};
                SCOPED_TRACE("f=" + std::to_string(f) + " n=" + std::to_string(n)
                             + " count=" + std::to_string(count));
                const CarryOutcome out = planCarry(t, 0, 1);
                if (count == 1 || (f == 0 && n == 0)) {
                    // A single card fits directly (no carry); no room means no carry at all.
                    if (f == 0 && n == 0) {
                        EXPECT_EQ(out.kind, CarryOutcome::Nothing);
                    }
                    continue;
                }
                if (count > most) {
                    EXPECT_EQ(out.kind, CarryOutcome::TooMany);
                    EXPECT_EQ(out.limit, most);
                    continue;
                }
                ASSERT_EQ(out.kind, CarryOutcome::Carry);
                ExpectEveryStepLegal(t, out.plan);
                const FreeCellTable after = ApplyPlan(t, out.plan);
                std::vector<int> expected = Cards("KS");
                expected.insert(expected.end(), run.begin(), run.begin() + count);
                EXPECT_EQ(after.columns[1], expected) << Dump(after);
                EXPECT_EQ(after.columns[0], Cards("KD"));
                EXPECT_EQ(after.cells, t.cells);
                for (int c = 2; c < 8; ++c) {
                    EXPECT_EQ(after.columns[c], t.columns[c]);
                }
                EXPECT_GE(MoveCount(out.plan), count);
            }
        }
    }
}

struct ColumnMoveCase {
    const char* what;
    FreeCellTable table;
    int empty;
    const char* limit; // "" = none
    const char* sourceAfter;
    const char* emptyAfter;
};

TEST(FreeCellCarry, ColumnMoveTakesTheLongestRunThatFitsTheRoom)
{
    const ColumnMoveCase cases[] = {
        {"room for the whole run",
         Table({"KC 9S 8H 7C", "TD", "", "QD", "QH", "QS", "JC", "JD"}, {"", "", "2D", "2H"}), 2,
         "", "KC", "9S 8H 7C"},
        {"the run ends at the card whose upper neighbour does not continue it",
         Table({"KC 8D 7C 6H", "TD", "", "QD", "QH", "QS", "JC", "JD"}), 2, "", "KC",
         "8D 7C 6H"},
        {"one free cell and one other empty column: three of five cards",
         Table({"KC TD 9S 8H 7C 6D", "", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "", "2S", "2H"}),
         2, "", "KC TD 9S", "8H 7C 6D"},
        {"no room but the column itself: one card",
         Table({"KC 9S 8H 7C", "TD", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "2S", "2D", "2H"}),
         2, "", "KC 9S 8H", "7C"},
        {"a run from row 0 takes the whole column",
         Table({"9S 8H 7C", "TD", "", "QD", "QH", "QS", "JC", "JD"}), 2, "", "", "9S 8H 7C"},
        {"a limit stops the run at that card",
         Table({"KC TD 9S 8H 7C 6D", "TH", "", "QD", "QH", "QS", "JC", "JD"}), 2, "8H", "KC TD 9S",
         "8H 7C 6D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int limit = std::string(c.limit).empty() ? NoCard : Card(c.limit);
        const CarryPlan plan = planColumnMove(c.table, 0, c.empty, limit);
        ASSERT_FALSE(plan.empty());
        EXPECT_EQ(plan.front().kind, CarryAction::Unselect);
        ExpectEveryStepLegal(c.table, plan);
        const FreeCellTable after = ApplyPlan(c.table, plan);
        EXPECT_EQ(Names(after.columns[0]), c.sourceAfter) << Dump(after);
        EXPECT_EQ(Names(after.columns[c.empty]), c.emptyAfter) << Dump(after);
        EXPECT_EQ(after.cells, c.table.cells);
        for (int col = 1; col < ColumnCount; ++col)
            if (col != c.empty) {
                EXPECT_EQ(after.columns[col], c.table.columns[col]) << "column " << col;
            }
    }
}

} // namespace
