#pragma once
// Helpers for testing games: effects that rules tests record, card names, and real mouse
// clicks on a game window's card windows found by their callback place.

#include "table/CardWindow.h"
#include "table/GameEffects.h"
#include "table/GameWindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace game_test {

// Everything a rules object asked of the window, in order. Questions with more than an OK
// button get `answer`; a game's own dialog takes the next of `dialogAnswers`, and is cancelled
// (0) when there are none left.
struct RecordingEffects : GameEffects {
    QStringList sounds;
    int backUps = 0;
    int backUpsDropped = 0;
    std::vector<CardSpot> sends;
    std::vector<TableAction> actions;
    std::vector<AskRecord> asked;
    AskAnswer answer = AskAnswer::No;
    int dialogs = 0;
    std::deque<int> dialogAnswers;
    std::function<void()> onBackUp; // e.g. copy the rules to check what the snapshot holds
    QSize table{640, 480};
    QPoint pointer;

    void playSound(const char* name) override { sounds << QString::fromLatin1(name); }
    void saveBackUp() override
    {
        ++backUps;
        if (onBackUp)
            onBackUp();
    }
    void dropBackUp() override { ++backUpsDropped; }
    void sendToFoundation(CardSpot spot) override { sends.push_back(spot); }
    void runActions(const std::vector<TableAction>& a) override
    {
        actions.insert(actions.end(), a.begin(), a.end());
    }
    AskAnswer ask(const QString& text, const QString& caption, AskButtons buttons,
                  AskIcon icon) override
    {
        asked.push_back({text, caption, buttons, icon});
        return buttons == AskButtons::Ok ? AskAnswer::Ok : answer;
    }
    int askDialog(const DialogRun&) override
    {
        ++dialogs;
        if (dialogAnswers.empty())
            return 0;
        const int a = dialogAnswers.front();
        dialogAnswers.pop_front();
        return a;
    }
    QSize tableSize() const override { return table; }
    QPoint pointerPos() const override { return pointer; }
    // Forgets what was recorded; the answers and the table stay as the test set them.
    void clear()
    {
        sounds.clear();
        backUps = 0;
        backUpsDropped = 0;
        sends.clear();
        actions.clear();
        asked.clear();
        dialogs = 0;
    }
};

// "AC", "TD", "KS" ... into a card id (rank A 2-9 T J Q K, suit C D H S).
inline int CardFromText(std::string_view text)
{
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "CDHS";
    const auto r = ranks.find(text.at(0));
    const auto s = suits.find(text.at(1));
    if (r == std::string_view::npos || s == std::string_view::npos || text.size() != 2)
        throw std::invalid_argument(std::string(text));
    return int(s * 13 + r);
}

// Card ids from a space-separated list: "AC 2D KS".
inline std::vector<int> CardsFromText(std::string_view text)
{
    std::vector<int> cards;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word)
        cards.push_back(CardFromText(word));
    return cards;
}

// The card window a click at this callback place reaches; a test failure when there is none.
inline TCardWindow* Card(const TGameWindow& game, int pile, int posCode)
{
    TCardWindow* card = game.cardAt({pile, posCode});
    if (!card)
        ADD_FAILURE() << "no card window for pile " << pile << " pos " << posCode << "\n"
                      << game.dump();
    return card;
}

inline void FinishMove(TGameWindow& game, int maxRounds = 100000);

// A real left click (press and release) on the card window, and the move it starts played to
// its end.
inline void ClickCard(TGameWindow& game, int pile, int posCode)
{
    QPointer<TCardWindow> card = Card(game, pile, posCode);
    if (!card)
        return;
    QPointer<TGameWindow> alive(&game);
    QTest::mousePress(card, Qt::LeftButton);
    if (card) // the click may have taken the window away
        QTest::mouseRelease(card, Qt::LeftButton);
    if (alive)
        FinishMove(game);
}

// A real double click: press, release, then the double-click event Qt makes of the second
// press, and its release; the moves they start are played to their end.
inline void DoubleClickCard(TGameWindow& game, int pile, int posCode)
{
    QPointer<TCardWindow> card = Card(game, pile, posCode);
    if (!card)
        return;
    QPointer<TGameWindow> alive(&game);
    QTest::mousePress(card, Qt::LeftButton);
    if (card)
        QTest::mouseRelease(card, Qt::LeftButton);
    if (alive)
        FinishMove(game);
    if (card)
        QTest::mouseDClick(card, Qt::LeftButton);
    if (card)
        QTest::mouseRelease(card, Qt::LeftButton);
    if (alive)
        FinishMove(game);
}

// Lets queued work run (AutoPlay passes, repaints) until the game asks for nothing more.
// Lets the running move play to its end and queued work run (AutoPlay passes, repaints) until
// the game asks for nothing more. With the tests' fake clock every wait of a move passes at once.
inline void Settle(TGameWindow& game, int maxRounds = 100000)
{
    QPointer<TGameWindow> alive(&game);
    for (int i = 0; i < maxRounds; ++i) {
        QCoreApplication::processEvents();
        if (!alive || (!alive->autoPlayPending() && !alive->moveRunning()))
            return;
    }
    ADD_FAILURE() << "the game never settled\n" << game.dump();
}

// Plays the running move to its end, without the AutoPlay passes that follow it.
inline void FinishMove(TGameWindow& game, int maxRounds)
{
    QPointer<TGameWindow> alive(&game);
    for (int i = 0; i < maxRounds; ++i) {
        if (!alive || !alive->moveRunning())
            return;
        QCoreApplication::processEvents();
    }
    ADD_FAILURE() << "the move never ended\n" << game.dump();
}

// Calls `check` at every turn of the event loop while a move of the game runs, from its
// construction until it goes out of scope; counts the turns it saw.
class BusyProbe {
public:
    BusyProbe(TGameWindow& game, std::function<void()> check) : game_(&game)
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, check = std::move(check)] {
            if (!game_ || !game_->moveRunning())
                return;
            ++steps_;
            check();
        });
        timer_.start();
    }
    int steps() const { return steps_; }
    void stop() { timer_.stop(); }

private:
    QPointer<TGameWindow> game_;
    QTimer timer_;
    int steps_ = 0;
};

// The window under the keyboard cursor as a reader hears it: "Queen of spades / Column 4", the
// name alone where there is no description, "none" without a cursor.
inline std::string HeardCursor(const TGameWindow& game)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(game.keyboardCursor());
    if (!a)
        return "none";
    const QString description = a->text(QAccessible::Description);
    return (a->text(QAccessible::Name)
            + (description.isEmpty() ? QString() : QStringLiteral(" / ") + description))
        .toStdString();
}

// The table's windows a reader would take for the focus.
inline std::vector<QWidget*> FocusedWindows(const TGameWindow& game)
{
    std::vector<QWidget*> focused;
    for (QWidget* w : game.findChildren<QWidget*>())
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            a && a->state().focused)
            focused.push_back(w);
    return focused;
}

} // namespace game_test
