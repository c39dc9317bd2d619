// Every game tells a screen reader where each card it can play lies, in both languages, and the
// keyboard cursor starts on the stock in the games that have one. Each game is played for a
// while from the keyboard alone (dialogs it opens are cancelled), and after every key each
// card window that reacts must name its place.

#include "app/GameCatalog.h"
#include "core/Ask.h"
#include "core/GameList.h"
#include "core/Settings.h"
#include "club/Club.h"
#include "table/CardWindow.h"
#include "table/GameWindow.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace game_test;

namespace {

QString Description(QWidget* w)
{
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return a ? a->text(QAccessible::Description) : QString();
}

bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

class TablePlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadClub();
        AppendPlayer("Tester", "pw");
        SetCurrentPlayer(0);
        AutoPlay = true;
        FrameCount = 2;
        FrameDelay = 0;
        SetModalHandler([](QDialog&) { return int(QDialog::Rejected); });
        SetAnswerer([](const AskRecord&) { return AskAnswer::Cancel; });
        client_.resize(640, 480);
        client_.show();
    }
    void TearDown() override
    {
        delete CurrentGame;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetModalHandler(nullptr);
        SetAnswerer(nullptr);
        UnloadClub();
        RusInterface = 0;
        AutoPlay = false;
    }
    TGameWindow* launch(int kind, unsigned seed)
    {
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
        PresetNextDeck(deck);
        TGameWindow* game = CreateGameWindow(kind, &client_);
        if (game)
            Settle(*game);
        return game;
    }
    // The reacting windows without a place, with the state of the table.
    static std::string Unnamed(TGameWindow& game, bool russian)
    {
        std::string out;
        for (TCardWindow* w : game.cardWindows()) {
            if (!w->reacts())
                continue;
            const QString place = Description(w);
            if (place.isEmpty() || (russian && !HasCyrillic(place)))
                out += "window at " + std::to_string(w->x) + "," + std::to_string(w->y) +
                       " says '" + place.toStdString() + "'\n";
        }
        return out.empty() ? out : out + game.dump();
    }

    QWidget client_;
};

TEST_F(TablePlaces, TheCursorStartsOnTheStockOrTheCardTurnedFromIt)
{
    // With AutoPlay the deal may already turn the first stock card: the cursor starts on that
    // card, which waits where the stock lies. A game without a stock starts on the first
    // place that reacts, in the order it lays its cards.
    const struct {
        int kind;
        const char* start;
        const char* withAutoPlay;
    } cases[] = {
        {GameKlondike, "Stock", "Stock"},
        {GameCanfield, "Stock", "Stock"},
        {GameReno, "Stock", "Stock card"},
        {GamePyramid, "Stock", "Open card"},
        {GameGolf, "Stock", "Stock"},
        {GameCalculation, "Stock", "Open card"},
        {GameCorners, "Stock", "Open card"},
        {GameFreeCell, "Foundation 1", "Foundation 1"},
        // Laid row by row: the two short columns' last cards come before the last row.
        {GameTurkishKerchief, "Column 8", "Column 8"},
        {GameThreeShuffles, "Fan 1", "Fan 1"},
    };
    for (const auto& c : cases) {
        if (!GameAvailable(c.kind))
            continue;
        for (bool autoPlay : {false, true}) {
            SCOPED_TRACE(std::string(GameOfKind(c.kind)->caption.english) +
                         (autoPlay ? " with AutoPlay" : ""));
            AutoPlay = autoPlay;
            QPointer<TGameWindow> game = launch(c.kind, 7);
            ASSERT_TRUE(game);
            EXPECT_EQ(Description(game->keyboardCursor()).toStdString(),
                      autoPlay ? c.withAutoPlay : c.start);
            delete game.data();
        }
    }
}

TEST_F(TablePlaces, EveryCardThatReactsNamesItsPlaceInBothLanguages)
{
    // A walk over the table that plays whatever the cursor rests on: Tab and the arrows move it,
    // Enter clicks, Shift+Enter sends a card up, now and then a BackUp.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, {}},      {Qt::Key_Return, {}},         {Qt::Key_Right, {}},
        {Qt::Key_Return, {}},   {Qt::Key_Down, {}},           {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Return, {}}, {Qt::Key_Left, {}},
        {Qt::Key_Up, {}},       {Qt::Key_Return, {}},
    };
    for (const GameEntry& entry : Games()) {
        if (!GameAvailable(entry.kind))
            continue;
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(entry.caption.english) + (language ? " in Russian" : ""));
            RusInterface = language;
            QPointer<TGameWindow> game = launch(entry.kind, 11);
            ASSERT_TRUE(game);
            EXPECT_EQ(Unnamed(*game, language), "") << "as dealt";
            std::mt19937 pick(3);
            for (int step = 0; step < 120 && game; ++step) {
                if (step % 30 == 29) {
                    game->RestoreBackUp();
                } else {
                    const auto& [key, mods] = keys[pick() % std::size(keys)];
                    QTest::keyClick(game.data(), key, mods);
                }
                Settle(*game);
                const std::string unnamed = Unnamed(*game, language);
                ASSERT_EQ(unnamed, "") << "after key " << step;
            }
            delete game.data();
        }
    }
}

} // namespace
