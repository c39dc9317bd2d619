// Klondike played from the keyboard alone through its real window (offscreen): the cursor's
// start and its moves over the table, the clicks the keys make, keys dropped while a card
// slides, the cursor after a move and a BackUp, and a whole game won with the win line shown.

#include "games/klondike/TKlondike.h"

#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/CardWindow.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using namespace game_test;

namespace {

constexpr int Tableau = KlondikeRules::TableauPile;
constexpr int Waste = KlondikeRules::WastePile;

// Every column holds one suit in order, so that each can be played up from its last card: the
// stock gives the clubs and the diamonds to the Jack, three at a time, the Ace first.
std::vector<int> SuitedDeck()
{
    std::vector<int> deck(52, -1);
    const char* columns[7] = {
        "KS", "KD QD", "QS JS TS", "9S 8S 7S 6S", "5S 4S 3S 2S AS",
        "KH QH JH TH 9H 8H", "7H 6H 5H 4H 3H 2H AH",
    };
    for (int c = 0; c < 7; ++c) {
        const std::vector<int> cards = CardsFromText(columns[c]);
        for (int r = 0; r <= c; ++r)
            deck[51 - (c * (c + 1) / 2 + r)] = cards[r];
    }
    const std::vector<int> stock =
        CardsFromText("AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD");
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 3; ++k)
            deck[21 - 3 * g + k] = stock[3 * g + k];
    return deck;
}

// Notes, as the win line shows, whether the keyboard cursor already rests where the last move
// left it: a reader told of a new focus after the win would cut the win short.
struct WinLineShowProbe : QObject {
    std::function<QWidget*()> cursor;
    bool shown = false;
    bool cursorPlaced = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == "WinLine" && !shown) {
            shown = true;
            auto* card = qobject_cast<TCardWindow*>(cursor());
            cursorPlaced = card && card->hasKeyboardCursor();
        }
        return false;
    }
};

class KlondikeKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadClub();
        AppendPlayer("Tester", "pw");
        SetCurrentPlayer(0);
        RusInterface = 0;
        AutoPlay = false;
        FrameCount = 4;
        FrameDelay = 0;
        client_.resize(640, 480);
        client_.show();
        game = launch();
    }
    void TearDown() override
    {
        delete CurrentGame;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnloadClub();
        RusInterface = 0;
    }
    TKlondike* launch()
    {
        PresetNextDeck(SuitedDeck());
        return new TKlondike(&client_);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(game.data(), key, mods);
        Settle(*game);
    }
    std::string cursor() const { return HeardCursor(*game); }
    // The table's windows a reader would take for the focus: the cursor's alone, also when
    // the card under it has just left for another place.
    std::vector<QWidget*> focusedWindows() const { return FocusedWindows(*game); }
    // Tab until the cursor rests on the window at `spot`.
    void tabTo(CardSpot spot)
    {
        for (int i = 0; i < 80; ++i) {
            if (game->keyboardCursor() && game->keyboardCursor() == game->cardAt(spot))
                return;
            press(Qt::Key_Tab);
        }
        FAIL() << "Tab never reached " << spot.pile << "/" << spot.posCode << "\n"
               << game->dump();
    }

    QWidget client_;
    QPointer<TKlondike> game;
};

TEST_F(KlondikeKeyboard, KeysAndTheClicksTheyMake)
{
    EXPECT_EQ(cursor(), "Face-down card / Stock");
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* cursor;
        int score;
        int wasteCards;
    };
    const Case cases[] = {
        {Qt::Key_Return, {}, "Face-down card / Stock", 0, 3}, // the first key deals at once
        {Qt::Key_Right, {}, "Ace of clubs / Waste", 0, 3},
        {Qt::Key_Return, Qt::ShiftModifier, "2 of clubs / Waste", 1, 2}, // up it goes
        {Qt::Key_Right, {}, "Ace of clubs / Foundation 1", 1, 2},
        {Qt::Key_Down, {}, "Face-down card / Column 4", 1, 2},
        {Qt::Key_Down, {}, "Face-down card / Column 4", 1, 2},
        {Qt::Key_Down, {}, "Face-down card / Column 4", 1, 2},
        {Qt::Key_Down, {}, "6 of spades / Column 4", 1, 2},
        {Qt::Key_Down, {}, "6 of spades / Column 4", 1, 2},
        {Qt::Key_Left, {}, "10 of spades / Column 3", 1, 2},
        {Qt::Key_Left, {}, "Queen of diamonds / Column 2", 1, 2},
        {Qt::Key_Left, {}, "King of spades / Column 1", 1, 2},
        {Qt::Key_Up, {}, "Face-down card / Stock", 1, 2},
        {Qt::Key_Tab, {}, "2 of clubs / Waste", 1, 2},
        {Qt::Key_Tab, {}, "Ace of clubs / Foundation 1", 1, 2}, // wraps round
        {Qt::Key_Tab, Qt::ShiftModifier, "2 of clubs / Waste", 1, 2},
        {Qt::Key_Space, {}, "2 of clubs / Waste, selected", 1, 2},
        {Qt::Key_Left, {}, "Face-down card / Stock", 1, 2},
        {Qt::Key_Right, {}, "2 of clubs / Waste, selected", 1, 2},
        {Qt::Key_Space, Qt::ShiftModifier, "3 of clubs / Waste", 2, 1},
    };
    for (const Case& c : cases) {
        press(c.key, c.mods);
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        EXPECT_EQ(cursor(), c.cursor);
        EXPECT_EQ(focusedWindows(), std::vector<QWidget*>({game->keyboardCursor()}));
        EXPECT_EQ(game->score(), c.score);
        EXPECT_EQ(int(game->rules().table().talon.waste.size()), c.wasteCards) << game->dump();
    }
}

TEST_F(KlondikeKeyboard, KeysAreDroppedWhileACardSlidesAndBackUpTakesTheCursorHome)
{
    press(Qt::Key_Return);
    press(Qt::Key_Right);
    ASSERT_EQ(cursor(), "Ace of clubs / Waste");
    const KlondikeTable before = game->rules().table();
    int slideSteps = 0;
    {
        QWidget* at = game->keyboardCursor();
        BusyProbe probe(*game, [&] {
            if (!CardAnimating)
                return;
            ++slideSteps;
            const KlondikeTable now = game->rules().table();
            for (Qt::Key key : {Qt::Key_Left, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space})
                QTest::keyClick(game.data(), key);
            QTest::keyClick(game.data(), Qt::Key_Return, Qt::ShiftModifier);
            EXPECT_EQ(game->keyboardCursor(), at);
            EXPECT_EQ(game->rules().table(), now);
        });
        QTest::keyClick(game.data(), Qt::Key_Return, Qt::ShiftModifier);
        Settle(*game);
    }
    EXPECT_GT(slideSteps, 0);
    EXPECT_EQ(game->score(), 1) << "one card up, nothing else";
    EXPECT_EQ(game->rules().table().talon.waste.size(), 2u);
    EXPECT_EQ(cursor(), "2 of clubs / Waste");

    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_EQ(game->rules().table(), before);
    EXPECT_EQ(cursor(), "Face-down card / Stock") << "a BackUp puts the cursor home";
    EXPECT_TRUE(game->keyboardCursorShown());
}

TEST_F(KlondikeKeyboard, AWholeGameWonFromTheKeyboardAloneAndTheWinIsSeen)
{
    for (int g = 0; g < 8; ++g) {
        tabTo({KlondikeRules::StockPile, KlondikeRules::StockCode});
        press(Qt::Key_Return);
        tabTo({Waste, KlondikeRules::WasteCode});
        for (int k = 0; k < 3; ++k) {
            const int before = game->score();
            press(Qt::Key_Return, Qt::ShiftModifier);
            ASSERT_EQ(game->score(), before + 1) << game->dump();
        }
    }
    WinLineShowProbe probe;
    probe.cursor = [this] { return game->keyboardCursor(); };
    qApp->installEventFilter(&probe);
    for (int column : {4, 3, 2, 0, 6, 5, 1}) {
        while (!game->rules().table().columns[column].empty()) {
            const int slot = KlondikeRules::lastSlot(game->rules().table(), column);
            tabTo({Tableau, slot});
            if (!game->rules().table().columns[column].back().faceUp)
                press(Qt::Key_Return);
            EXPECT_EQ(game->winLine(), nullptr);
            const int before = game->score();
            press(Qt::Key_Return, Qt::ShiftModifier);
            ASSERT_EQ(game->score(), before + 1) << game->dump();
        }
    }
    ASSERT_TRUE(game->gameOver());
    qApp->removeEventFilter(&probe);
    EXPECT_TRUE(probe.shown);
    EXPECT_TRUE(probe.cursorPlaced) << "the cursor moves on before the win line shows";
    QLabel* line = game->winLine();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "You won!");
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification) << "a reader says it as it shows";
    EXPECT_EQ(said->text(QAccessible::Name), "You won!");
    EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents)) << "play is not blocked";
    EXPECT_TRUE(game->rect().contains(line->geometry()));

    // A new deal: the line is gone and the cursor, hidden, waits on the stock.
    delete CurrentGame;
    RusInterface = 1;
    game = launch();
    EXPECT_EQ(game->winLine(), nullptr);
    EXPECT_FALSE(game->keyboardCursorShown());
    EXPECT_EQ(cursor(), QString::fromUtf8("Карта рубашкой вверх / Колода").toStdString());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(game.data())->text(QAccessible::Name),
              QString::fromUtf8("Косынка"))
        << "the table is named in the interface language";
}

} // namespace
