// FreeCell's rules on laid positions: the deal, the click protocol, single moves, the question
// about an empty column, carries started by a click, peeking, AutoPlay's candidates and the
// internal checks of the column move.

#include "FreeCellFixtures.h"
#include "RecordingEffects.h"
#include "TestSupport.h"
#include "core/Settings.h"
#include "games/freecell/FreeCellRules.h"
#include "table/EmptyMove.h"

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace freecell_test;

namespace {

// Checks where the deal puts each card. Row r of column c takes deck[51 - (8r + c)], so the deal
// runs from the end of the deck, across all eight columns and then down a row. Since 52 = 8 * 6 +
// 4, only columns 0 to 3 get a seventh row.
TEST(FreeCellRules, DealsRowByRowFromTheEndOfTheDeck)
{
    std::vector<int> deck(52);
    // 7 and 52 share no factor, so (i * 7) % 52 reaches each of 0 to 51 exactly once: i = 1 gives
    // 7 and i = 8 gives 4. The deck is therefore a true permutation, and a card put in the wrong
    // place would show up.
    for (int i = 0; i < 52; ++i)
        deck[i] = (i * 7) % 52; // any order that is not the identity
    FreeCellRules rules;
    RecordingEffects fx;
    rules.deal(deck, fx);

    const FreeCellTable& t = rules.table();
    for (int c = 0; c < ColumnCount; ++c) {
        ASSERT_EQ(t.columns[c].size(), c < 4 ? 7u : 6u) << "column " << c;
        for (int r = 0; r < int(t.columns[c].size()); ++r)
            EXPECT_EQ(t.columns[c][r], deck[51 - (8 * r + c)]) << "column " << c << " row " << r;
    }
    // Spot checks at both ends. deck[51] is dealt first, and deck[0] lands at column 3, row 6,
    // because 51 - (8 * 6 + 3) = 0.
    EXPECT_EQ(t.columns[0][0], deck[51]);
    EXPECT_EQ(t.columns[3][6], deck[0]);
    // A fresh deal leaves the free cells and foundations empty, selects nothing, scores nothing
    // and makes no sound.
    EXPECT_EQ(t.cells, (std::array<int, 4>{NoCard, NoCard, NoCard, NoCard}));
    EXPECT_EQ(t.foundations, Foundations());
    EXPECT_FALSE(rules.hasSelection());
    EXPECT_EQ(rules.score(), 0);
    EXPECT_TRUE(fx.sounds.isEmpty());
}

// The position most click cases start from.
FreeCellTable ClickTable()
{
    // Column 0 ends in 8H, which the black 9C in column 2 takes and the 2C in column 5 does not.
    // Column 3 is empty. Free cells 0 and 3 hold AH and 4C, and foundation 0 already holds the
    // diamond Ace. In these cases a selection of 500 or 503 stands for free cell 0 or 3.
    FreeCellTable t = Table({"KC 9S 8H", "TD", "9C", "", "QH 7S", "2C", "3D", "KS"},
                            {"AH", "", "", "4C"});
    t.foundations.put(0, Card("AD"));
    return t;
}

// The selection is a column slot code, a free-cell code or -1 for none. The change lambda turns a
// fresh ClickTable into the table expected after the click.
struct ClickCase {
    const char* what;
    int selection; // before the click
    CardSpot spot;
    int event;
    QStringList sounds;
    int backUps;
    int selectionAfter;
    std::function<void(FreeCellTable&)> change; // what the click does to the table
};

TEST(FreeCellRules, ClicksSelectUnselectAndMoveSingleCards)
{
    // Used by the cases where the click leaves the table as it was.
    auto none = [](FreeCellTable&) {};
    const ClickCase cases[] = {
        {"a click on a covered card selects the column's last card", -1, {Col, Slot(0, 0)}, Click,
         {"select.wav"}, 0, Slot(0, 2), none},
        {"a click anywhere in the selected card's column unselects it", Slot(0, 2),
         {Col, Slot(0, 1)}, Click, {"unselect.wav"}, 0, -1, none},
        {"an empty column with nothing selected does nothing", -1, {Col, Slot(3, 0)}, Click, {}, 0,
         -1, none},
        {"a red eight onto a black nine", Slot(0, 2), {Col, Slot(2, 0)}, Click, {"one_move.wav"},
         1, -1,
         [](FreeCellTable& t) {
             // Removes the 8H, the card at Slot(0, 2) and column 0's last card.
             t.columns[0].pop_back();
             t.columns[2].push_back(Card("8H"));
         }},
        {"the same move made by the game takes no snapshot", Slot(0, 2), {Col, Slot(2, 0)},
         Programmatic, {"one_move.wav"}, 0, -1,
         [](FreeCellTable& t) {
             t.columns[0].pop_back();
             t.columns[2].push_back(Card("8H"));
         }},
        {"a target that takes neither the card nor a run: nothing, the selection stays",
         Slot(0, 2), {Col, Slot(5, 0)}, Click, {}, 0, Slot(0, 2), none},
        {"a column card into an empty free cell", Slot(0, 2), {Cell, 1}, Click, {"one_move.wav"},
         1, -1,
         [](FreeCellTable& t) {
             t.columns[0].pop_back();
             t.cells[1] = Card("8H");
         }},
        {"an occupied free cell takes nothing", Slot(0, 2), {Cell, 0}, Click, {}, 0, Slot(0, 2),
         none},
        {"a free-cell card cannot move to another free cell", 503, {Cell, 1}, Click, {}, 0, 503,
         none},
        {"a free-cell card onto a column does not carry", 503, {Col, Slot(4, 1)}, Click, {}, 0, 503,
         none},
        {"a free cell with nothing selected selects its card", -1, {Cell, 3}, Click,
         {"select.wav"}, 0, 503, none},
        {"a right click on a free cell acts like a click", -1, {Cell, 3}, RightClick,
         {"select.wav"}, 0, 503, none},
        {"the selected free cell unselects", 503, {Cell, 3}, Click, {"unselect.wav"}, 0, -1, none},
        {"an empty free cell with nothing selected does nothing", -1, {Cell, 1}, Click, {}, 0, -1,
         none},
        {"an Ace from a free cell onto an empty foundation", 500, {Fnd, 1}, Click, {"oneplus.wav"},
         1, -1,
         [](FreeCellTable& t) {
             t.cells[0] = NoCard;
             t.foundations.put(1, Card("AH"));
         }},
        {"a foundation of another suit takes nothing", 500, {Fnd, 0}, Click, {}, 0, 500, none},
        {"a foundation with nothing selected does nothing", -1, {Fnd, 0}, Click, {}, 0, -1, none},
    };
    // Each case starts from a fresh ClickTable with its own selection, so no case sees what an
    // earlier one changed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreeCellRules rules(ClickTable(), c.selection);
        RecordingEffects fx;
        rules.onCard(c.spot.pile, c.spot.posCode, c.event, fx);
        FreeCellTable expected = ClickTable();
        c.change(expected);
        EXPECT_EQ(rules.table(), expected) << rules.dump();
        EXPECT_EQ(rules.selection(), c.selectionAfter);
        EXPECT_EQ(fx.sounds, c.sounds);
        EXPECT_EQ(fx.backUps, c.backUps);
        // A single-card click neither queues steps nor asks anything nor opens a dialog, whatever
        // it does to the table.
        EXPECT_TRUE(fx.actions.empty());
        EXPECT_TRUE(fx.asked.empty());
        EXPECT_EQ(fx.dialogs, 0);
    }
}

// Foundation 0 already holds the AD, so the score starts at 1. With free cell 0 (AH) selected, a
// click on empty foundation 2 sends the Ace there, making 2. Clicking column 0 then selects the
// 2D, and clicking foundation 0 lays it on the AD, making 3.
TEST(FreeCellRules, ScoreCountsTheCardsOnTheFoundations)
{
    FreeCellTable t = Table({"2D"}, {"AH"});
    t.foundations.put(0, Card("AD"));
    FreeCellRules rules(t, 500);
    RecordingEffects fx;
    EXPECT_EQ(rules.score(), 1);
    rules.onCard(Fnd, 2, Click, fx);
    EXPECT_EQ(rules.score(), 2);
    rules.onCard(Col, Slot(0, 0), Click, fx);
    rules.onCard(Fnd, 0, Click, fx);
    EXPECT_EQ(rules.score(), 3);
    EXPECT_EQ(rules.table().foundations.top[0], Card("2D"));
    EXPECT_EQ(CardSuit(rules.table().foundations.top[2]), 2);
}

// The sends field lists the spots the rules ask the effects to send up, in order.
struct DoubleClickCase {
    const char* what;
    int selection;
    CardSpot spot;
    std::vector<CardSpot> sends;
};

// A double click only asks for a send. The table, the selection and the sounds all stay as they
// were, and moving the card is left to the effects.
TEST(FreeCellRules, DoubleClicksAskToSendTheLastCardOrAFreeCellCardUp)
{
    const DoubleClickCase cases[] = {
        {"nothing selected: the column's last card", -1, {Col, Slot(0, 0)}, {{Col, Slot(0, 2)}}},
        {"the selected card's column", Slot(0, 2), {Col, Slot(0, 1)}, {{Col, Slot(0, 2)}}},
        {"another card selected: nothing", Slot(2, 0), {Col, Slot(0, 2)}, {}},
        {"an empty column: nothing", -1, {Col, Slot(3, 0)}, {}},
        {"a free cell with nothing selected", -1, {Cell, 0}, {{Cell, 0}}},
        {"the selected free cell", 500, {Cell, 0}, {{Cell, 0}}},
        {"a free cell while a column card is selected: nothing", Slot(0, 2), {Cell, 0}, {}},
        {"an empty free cell: nothing", -1, {Cell, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreeCellRules rules(ClickTable(), c.selection);
        RecordingEffects fx;
        rules.onCard(c.spot.pile, c.spot.posCode, DoubleClick, fx);
        EXPECT_EQ(fx.sends, c.sends);
        EXPECT_EQ(rules.table(), ClickTable());
        EXPECT_EQ(rules.selection(), c.selection);
        EXPECT_TRUE(fx.sounds.isEmpty());
    }
}

struct OfferCase {
    const char* what;
    FreeCellTable table;
    int selection;
    int column;
    bool offered;
};

// The column move is offered only when all of these hold: the selection is a column card below row
// 0, the card above it continues the run, the chosen column is empty, and some room remains
// besides that column (a free cell or another empty column).
TEST(FreeCellRules, TheColumnMoveIsOfferedOnlyWhenARunCouldGoAlong)
{
    const OfferCase cases[] = {
        {"a run, two free places", Table({"KC 9S 8H", "", "QD"}, {"2C", "2S", "2D", ""}),
         Slot(0, 2), 1, true},
        {"only the destination is free",
         Table({"KC 9S 8H", "", "QD", "QH", "QS", "JC", "JD", "JH"}, {"2C", "2S", "2D", "2H"}),
         Slot(0, 2), 1, false},
        {"another empty column counts as room",
         Table({"KC 9S 8H", "", "QD", "", "QS", "JC", "JD", "JH"}, {"2C", "2S", "2D", "2H"}),
         Slot(0, 2), 1, true},
        {"the card lies in row 0", Table({"8H", "", "QD"}), Slot(0, 0), 1, false},
        {"the card above does not continue the run", Table({"KC 9D 8H", "", "QD"}), Slot(0, 2), 1,
         false},
        {"a free-cell card", Table({"KC 9S 8H", "", "QD"}, {"7C"}), 500, 1, false},
        {"the column is not empty", Table({"KC 9S 8H", "9C", "QD"}), Slot(0, 2), 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FreeCellRules rules(c.table, c.selection);
        EXPECT_EQ(rules.offersColumnMove(c.column), c.offered);
    }
}

// Each answer is tested on its own copy of the start position. Slot(0, 3) is the 7C, the last card
// of column 0.
TEST(FreeCellRules, TheAnswerToTheEmptyColumnQuestionDecidesTheMove)
{
    // 9S 8H 7C at the bottom of column 0, column 1 empty, two free cells.
    const FreeCellTable start =
        Table({"KC 9S 8H 7C", "", "QD", "QH", "QS", "JC", "JD", "JH"}, {"2C", "", "", "2H"});
    const int selected = Slot(0, 3);

    {
        SCOPED_TRACE("Cancel");
        FreeCellRules rules(start, selected);
        RecordingEffects fx;
        // dialogAnswers feeds the one answer the dialog gets.
        fx.dialogAnswers = {EmptyMoveCancel};
        rules.onCard(Col, Slot(1, 0), Click, fx);
        EXPECT_EQ(fx.dialogs, 1);
        EXPECT_EQ(rules.table(), start);
        EXPECT_EQ(rules.selection(), selected);
        EXPECT_TRUE(fx.sounds.isEmpty());
        EXPECT_EQ(fx.backUps, 0);
    }
    {
        SCOPED_TRACE("Move single card");
        FreeCellRules rules(start, selected);
        RecordingEffects fx;
        // Moving a single card takes only the 7C and records one snapshot.
        fx.dialogAnswers = {EmptyMoveSingleCard};
        rules.onCard(Col, Slot(1, 0), Click, fx);
        EXPECT_EQ(fx.dialogs, 1);
        EXPECT_EQ(Names(rules.table().columns[0]), "KC 9S 8H");
        EXPECT_EQ(Names(rules.table().columns[1]), "7C");
        EXPECT_FALSE(rules.hasSelection());
        EXPECT_EQ(fx.sounds, QStringList{"one_move.wav"});
        EXPECT_EQ(fx.backUps, 1);
    }
    {
        SCOPED_TRACE("Move column");
        FreeCellRules rules(start, selected);
        RecordingEffects fx;
        // Answering with the column move queues steps instead of moving at once. The snapshot and
        // the first sound come with the click.
        fx.dialogAnswers = {EmptyMoveColumn};
        rules.onCard(Col, Slot(1, 0), Click, fx);
        EXPECT_EQ(fx.dialogs, 1);
        EXPECT_EQ(fx.backUps, 1);
        EXPECT_EQ(fx.sounds, QStringList{"one_move.wav"});
        ASSERT_FALSE(fx.actions.empty());
        // Nothing moves until the steps are played, one card at a time.
        EXPECT_EQ(rules.table(), start);
        fx.sounds.clear();
        // With two free cells the run 9S 8H 7C needs five moves: 7C and 8H to the cells, 9S
        // across, then 8H and 7C back. That gives eleven sounds: one unselect and five select and
        // put pairs.
        PlayActions(rules, fx);
        EXPECT_EQ(Names(rules.table().columns[0]), "KC");
        EXPECT_EQ(Names(rules.table().columns[1]), "9S 8H 7C");
        EXPECT_EQ(rules.table().cells, start.cells);
        EXPECT_FALSE(rules.hasSelection());
        EXPECT_EQ(fx.backUps, 1);
        // The selection is dropped first, then each of the three cards is selected and put.
        const QStringList expected = {"unselect.wav", "select.wav", "one_move.wav", "select.wav",
                                      "one_move.wav", "select.wav", "one_move.wav",
                                      "select.wav", "one_move.wav", "select.wav", "one_move.wav"};
        EXPECT_EQ(fx.sounds, expected);
    }
    {
        // A Programmatic event skips the question and moves only the last card, without a
        // snapshot.
        SCOPED_TRACE("the game's own steps never ask");
        FreeCellRules rules(start, selected);
        RecordingEffects fx;
        fx.dialogAnswers = {EmptyMoveColumn};
        rules.onCard(Col, Slot(1, 0), Programmatic, fx);
        EXPECT_EQ(fx.dialogs, 0);
        EXPECT_EQ(Names(rules.table().columns[1]), "7C");
        EXPECT_EQ(fx.backUps, 0);
    }
}

// The override restores the base askDialog, so the modal handler gets the actual dialog. The
// handler presses its moveSingleCard button, and only the 8H goes to column 1.
TEST(FreeCellRules, TheQuestionIsTheRealDialogOverTheGame)
{
    // With the framework's default, the rules' question runs TEmptyMove through RunModal.
    struct DefaultDialogEffects : RecordingEffects {
        int askDialog(const DialogRun& run) override { return GameEffects::askDialog(run); }
    } fx;
    QString seen;
    SetModalHandler([&](QDialog& dialog) {
        seen = dialog.windowTitle();
        dialog.findChild<QPushButton*>(QStringLiteral("moveSingleCard"))->click();
        return dialog.result();
    });
    FreeCellRules rules(Table({"KC 9S 8H", "", "QD"}, {"2C", "", "", "2H"}), Slot(0, 2));
    rules.onCard(Col, Slot(1, 0), Click, fx);
    EXPECT_EQ(seen, QStringLiteral("Move to Empty Colum..."));
    EXPECT_EQ(Names(rules.table().columns[1]), "8H");
}

// A carry through an empty column. By maxCarry, f = 1 and n = 1 allow 2 * 1 + 2 = 4 cards, which
// is exactly the run's length.
TEST(FreeCellRules, AClickThatCarriesTakesOneSnapshotAndEndsWithTheRunOnTheTarget)
{
    // Four cards 8H 7C 6D 5S onto a black nine: one free cell and one empty column make room
    // for four (the carry goes through the empty column).
    const FreeCellTable start =
        Table({"KC 8H 7C 6D 5S", "9S", "", "QD", "QH", "QS", "JC", "JD"}, {"2C", "", "2D", "2H"});
    FreeCellRules rules(start, Slot(0, 4));
    RecordingEffects fx;
    rules.onCard(Col, Slot(1, 0), Click, fx);
    EXPECT_EQ(fx.backUps, 1);
    EXPECT_TRUE(fx.sounds.isEmpty()); // the steps make the sounds
    ASSERT_FALSE(fx.actions.empty());
    // The first queued step is a Call on the selected spot. After that the click itself has moved
    // nothing.
    EXPECT_EQ(fx.actions.front(), (TableAction{TableAction::Call, {Col, Slot(0, 4)}, {}}));
    PlayActions(rules, fx);
    EXPECT_EQ(Names(rules.table().columns[0]), "KC");
    EXPECT_EQ(Names(rules.table().columns[1]), "9S 8H 7C 6D 5S");
    // Column 2 served only as a parking place, so it is empty again and the free cells are as they
    // started.
    EXPECT_TRUE(rules.table().columns[2].empty());
    EXPECT_EQ(rules.table().cells, start.cells);
    EXPECT_FALSE(rules.hasSelection());
    EXPECT_EQ(fx.backUps, 1); // the steps take none
    EXPECT_EQ(fx.sounds.front(), "unselect.wav");
    EXPECT_EQ(fx.sounds.count("one_move.wav"), fx.sounds.count("select.wav") - 2)
        << "every step selects and puts one card; two more selections start the sub-carries";
}

struct RefusalCase {
    int rus;
    const char* text;
};

// Six cards against a limit of f + 1 = 5 with no empty column. The refusal is a single Ok message,
// shown in the language that RusInterface chooses.
TEST(FreeCellRules, ARunTooLongToCarryIsRefusedWithTheLimit)
{
    // Six cards and four empty free cells: five could be carried.
    const FreeCellTable start =
        Table({"KC 9S 8H 7C 6D 5S 4H", "TD", "QC", "QD", "QH", "QS", "JC", "JD"});
    const RefusalCase cases[] = {
        {0, "Can Not carry more then 5 cards"},
        {1, "Не могу перенести более 5 карт"},
    };
    for (const auto& c : cases) {
        RusInterface = c.rus;
        FreeCellRules rules(start, Slot(0, 6));
        RecordingEffects fx;
        rules.onCard(Col, Slot(1, 0), Click, fx);
        ASSERT_EQ(fx.asked.size(), 1u);
        EXPECT_EQ(fx.asked[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(fx.asked[0].caption, QStringLiteral("Tablora"));
        EXPECT_EQ(fx.asked[0].buttons, AskButtons::Ok);
        EXPECT_EQ(fx.asked[0].icon, AskIcon::Information);
        // A refusal leaves everything as it was: the table, the selection, no steps, no snapshot
        // and no sound.
        EXPECT_EQ(rules.table(), start);
        EXPECT_EQ(rules.selection(), Slot(0, 6));
        EXPECT_TRUE(fx.actions.empty());
        EXPECT_EQ(fx.backUps, 0);
        EXPECT_TRUE(fx.sounds.isEmpty());
    }
}

struct PeekCase {
    const char* what;
    int clickedRow;
    int pointerY;
    int flashedRow; // -1: nothing
};

// Each card shows a 20-pixel strip starting at y = 120 + 20 * row. The pointer chooses the strip,
// whichever card was clicked: y = 150 lies in row 1's strip (140 to 159), and y = 220 is exactly
// where row 5 begins.
TEST(FreeCellRules, ARightClickFlashesTheCoveredCardUnderThePointer)
{
    // Column 2 holds seven cards at y = 120, 140, ... 240; the last one is fully visible.
    const FreeCellTable start = Table({"", "", "KC QH JS TD 9C 8H 7S"});
    const PeekCase cases[] = {
        {"on the top card's strip", 0, 125, 0},
        {"the pointer below the clicked card's strip moves on to the card there", 0, 150, 1},
        {"in the middle of the column", 3, 185, 3},
        {"just above the next card's edge", 4, 219, 4},
        {"on the next card's edge", 4, 220, 5},
        {"on the last card: nothing", 6, 250, -1},
        {"below every strip: the last card, nothing to show", 3, 300, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreeCellRules rules(start, NoCard);
        RecordingEffects fx;
        // x = 170 lies inside column 2, which the layout places at x = 165.
        fx.pointer = QPoint(170, c.pointerY);
        rules.onCard(Col, Slot(2, c.clickedRow), RightClick, fx);
        if (c.flashedRow < 0) {
            EXPECT_TRUE(fx.actions.empty());
        } else {
            const TableAction flash{TableAction::Flash, {Col, Slot(2, c.flashedRow)}, {}};
            // A peek is four Flash actions on the same card. It makes no sound and does not
            // select.
            EXPECT_EQ(fx.actions, std::vector<TableAction>(4, flash));
        }
        EXPECT_TRUE(fx.sounds.isEmpty());
        EXPECT_EQ(rules.table(), start);
        EXPECT_FALSE(rules.hasSelection());
    }
    {
        // Peeking keeps an existing selection elsewhere.
        SCOPED_TRACE("a right click never selects and keeps another selection");
        FreeCellRules rules(Table({"5D", "", "KC QH JS"}), Slot(0, 0));
        RecordingEffects fx;
        fx.pointer = QPoint(170, 125);
        rules.onCard(Col, Slot(2, 0), RightClick, fx);
        EXPECT_EQ(rules.selection(), Slot(0, 0));
        EXPECT_EQ(fx.actions.size(), 4u);
    }
}

struct AutoPlayCase {
    const char* what;
    FreeCellTable table;
    std::array<const char*, 4> foundations;
    int group;
    std::optional<CardSpot> expected;
};

// Group 0 searches the columns and group 1 the free cells. In the case with foundation tops 5, 3,
// 7 and 4, the 6C, 8H and 5S would each fit their foundation, yet only the 4D is offered.
TEST(FreeCellRules, AutoPlayCandidatesFollowTheLowestFoundation)
{
    const AutoPlayCase cases[] = {
        {"an Ace is the first candidate among the columns",
         Table({"5C 2H", "KD", "9S AS", "AD"}), {"", "", "", ""}, 0, CardSpot{Col, Slot(2, 1)}},
        {"a Two whose Ace is up goes while a foundation is empty",
         Table({"5C 2H", "KD", "9S 3H"}), {"AH", "", "", ""}, 0, CardSpot{Col, Slot(0, 1)}},
        {"a Two whose Ace is not up is no candidate", Table({"5C 2H", "KD"}), {"AD", "", "", ""},
         0, std::nullopt},
        {"a Three waits while a foundation is empty", Table({"5C 3H"}), {"2H", "", "", ""}, 0,
         std::nullopt},
        {"with tops 5, 3, 7 and 4 only Fours go",
         Table({"KC 6C", "QC 8H", "JC 4D", "TC 5S"}), {"5C", "3D", "7H", "4S"}, 0,
         CardSpot{Col, Slot(2, 1)}},
        {"the free cells are their own group, and a Three there waits",
         Table({"KC AS"}, {"", "3C", "AH", ""}), {"2C", "", "", ""}, 1, CardSpot{Cell, 2}},
        {"the columns' group ignores the free cells", Table({"KC 9S"}, {"AH"}),
         {"", "", "", ""}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreeCellTable t = c.table;
        // An empty name leaves that foundation empty.
        for (int j = 0; j < 4; ++j)
            if (c.foundations[j][0] != '\0')
                t.foundations.put(j, Card(c.foundations[j]));
        const FreeCellRules rules(t);
        // The limit comes from the same rules object as the candidate search.
        EXPECT_EQ(rules.autoPlayCandidate(c.group, rules.autoPlayLimit()), c.expected);
    }
}

struct DebugCase {
    const char* what;
    int selection;
    int emptySlot;
    const char* message;
};

// runColumnMove checks its inputs before moving anything. The selection must be a column card, so
// a free cell (500) fails just like none (-1). The destination must be a column slot below
// ColumnSlots, and that slot must hold a card. Slot(2, 5) fails because column 2 holds only two
// cards.
TEST(FreeCellRules, TheColumnMoveReportsInconsistentCallsAndMovesNothing)
{
    const FreeCellTable start = Table({"KC 9S 8H", "", "QD 5C"}, {"7D"});
    const DebugCase cases[] = {
        {"the selection is a free cell", 500, Slot(1, 0), "Select number out of range!"},
        {"nothing is selected", -1, Slot(1, 0), "Select number out of range!"},
        {"the destination is no column slot", Slot(0, 2), ColumnSlots, "RePlay number out of range!"},
        {"the destination slot holds no card", Slot(0, 2), Slot(2, 5), "Card pointer == NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreeCellRules rules(start, c.selection);
        RecordingEffects fx;
        rules.runColumnMove(c.emptySlot, fx);
        // Each bad call raises one Debug message with a Stop icon and an Ok button, and leaves the
        // table untouched.
        ASSERT_EQ(fx.asked.size(), 1u);
        EXPECT_EQ(fx.asked[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(fx.asked[0].caption, QStringLiteral("Debug"));
        EXPECT_EQ(fx.asked[0].icon, AskIcon::Stop);
        EXPECT_EQ(fx.asked[0].buttons, AskButtons::Ok);
        EXPECT_TRUE(fx.actions.empty());
        EXPECT_EQ(rules.table(), start);
    }
}

} // namespace
