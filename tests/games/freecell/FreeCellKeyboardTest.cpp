// FreeCell from the keyboard through its real window (offscreen): without a stock the cursor
// starts on the first place that reacts, Shift+F10 peeks at a covered card as a right click
// does, Shift+Enter sends a card up, and the cursor then takes the nearest card left.

#include "TestSupport.h"
#include "tests/table/GameWindowTestKit.h"
#include "club/Club.h"
#include "core/Settings.h"
#include "games/freecell/TFreeCell.h"
#include "table/CardWindow.h"
#include "table/GameState.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace game_test;

namespace {

// Columns, row 0 first; the deal takes the deck from its end, row by row across the columns.
std::vector<int> DeckFor(const std::array<const char*, 8>& columns)
{
    std::vector<int> deck(52, NoCard);
    for (int c = 0; c < 8; ++c) {
        const std::vector<int> cards = CardsFromText(columns[c]);
        for (int r = 0; r < int(cards.size()); ++r)
            deck[51 - (8 * r + c)] = cards[r];
    }
    return deck;
}

const std::array<const char*, 8> Deal = {
    "KC QD JC TD 9C 8D 7C", "KD QC JD TC 9D 8C 7D", "KH QS JH TS 9H 8S 7H",
    "KS QH JS TH 9S 8H 7S", "AC 6H 5S 4H 3S 2H",    "6D 5C 4D 3C 2D AD",
    "6C 5H 4C 3H 2C AH",    "6S 5D 4S 2S AS 3D",
};

class FreeCellKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrameCount = 4;
        FrameDelay = 0;
        AutoPlay = false;
        RusInterface = 0;
        UnloadClub();
        AppendPlayer("Tester", "secret");
        SetCurrentPlayer(0);
        client = std::make_unique<QWidget>();
        client->resize(800, 600);
        client->show();
        GameKind = GameFreeCell;
        PresetNextDeck(DeckFor(Deal));
        game = new TFreeCell(client.get());
        Settle(*game);
    }
    void TearDown() override
    {
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnloadClub();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(game.data(), key, mods);
        Settle(*game);
    }
    std::string cursor() const { return HeardCursor(*game); }

    std::unique_ptr<QWidget> client;
    QPointer<TFreeCell> game;
};

TEST_F(FreeCellKeyboard, PeekAndSendUpFromTheKeyboard)
{
    EXPECT_EQ(cursor(), "Empty place / Foundation 1") << "no stock: the first place that reacts";
    press(Qt::Key_Down);
    EXPECT_EQ(cursor(), "Ace of clubs / Column 5");
    press(Qt::Key_Down);
    ASSERT_EQ(cursor(), "6 of hearts / Column 5");

    // Shift+F10 on a covered card: the right click's peek, four flashes of that very card.
    TCardWindow* six = qobject_cast<TCardWindow*>(game->keyboardCursor());
    int flashes = 0;
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(six);
    BusyProbe probe(*game, [&] {
        if (!six->highlighted)
            return;
        ++flashes;
        // Shown inverted, but to a reader the card looked at, not a selection.
        EXPECT_TRUE(heard->state().focused);
        EXPECT_FALSE(heard->state().selected);
        EXPECT_EQ(heard->text(QAccessible::Description), "Column 5");
    });
    testing_support::Sounds().clear();
    const FreeCellRules before = game->rules();
    press(Qt::Key_F10, Qt::ShiftModifier);
    probe.stop();
    EXPECT_GT(flashes, 0);
    EXPECT_EQ(testing_support::Sounds(), QStringList(4, QStringLiteral("select.wav")));
    EXPECT_EQ(game->rules(), before);
    EXPECT_EQ(cursor(), "6 of hearts / Column 5");

    // Along the column to its last card, across to the next column's Ace, and up with it.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(cursor(), "2 of hearts / Column 5");
    press(Qt::Key_Right);
    ASSERT_EQ(cursor(), "Ace of diamonds / Column 6");
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(game->score(), 1) << game->dump();
    EXPECT_EQ(cursor(), "2 of diamonds / Column 6") << "the nearest card that is left";
    press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(game->score(), 2) << game->dump();
    EXPECT_EQ(cursor(), "3 of clubs / Column 6");
    press(Qt::Key_Up);
    EXPECT_EQ(cursor(), "4 of diamonds / Column 6");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(cursor(), "5 of spades / Column 5") << "Tab follows the layout, row by row";
}

} // namespace
