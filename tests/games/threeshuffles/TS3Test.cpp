// The 3 shuffles window with real mouse events on its card windows and buttons: the deal and
// its places in both languages, a whole game won with a draw, a shuffle that holds the table
// while it deals, the choice dialog in the middle of a draw with AutoPlay waiting, and the look
// at a fan.

#include "ThreeShufflesFixtures.h"
#include "TestSupport.h"
#include "club/Club.h"
#include "core/Settings.h"
#include "games/threeshuffles/TS3.h"
#include "table/CardWindow.h"
#include "table/DrawCard.h"
#include "table/GameState.h"
#include "table/SolStatic.h"
#include "table/TableWidgets.h"
#include "tests/table/GameWindowTestKit.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

using namespace three_shuffles_test;
using namespace game_test;
using three_shuffles::DrawButtonKey;
using three_shuffles::ShuffleButtonKey;

namespace {

constexpr int Fan = Rules::FanPile;
constexpr int Foundation = Rules::FoundationPile;

// The deck that deals these fans (bottom card first): fan f takes deck[47 - 3f - k] as its
// card k.
std::vector<int> DeckFor(const std::array<const char*, FanCount>& fans)
{
    std::vector<int> deck(48, NoCard);
    for (int f = 0; f < FanCount; ++f) {
        const std::vector<int> cards = CardsFromText(fans[f]);
        for (int k = 0; k < 3; ++k)
            deck[47 - 3 * f - k] = cards.at(k);
    }
    return deck;
}

// Every fan holds three cards of one suit that go up from its top card, fan after fan, except
// fan 0, whose Three of hearts lies under the Four: only a draw frees it.
const std::array<const char*, FanCount> DrawToWin = {
    "3H 4H 2H", "7H 6H 5H", "TH 9H 8H", "KH QH JH",
    "4C 3C 2C", "7C 6C 5C", "TC 9C 8C", "KC QC JC",
    "4D 3D 2D", "7D 6D 5D", "TD 9D 8D", "KD QD JD",
    "4S 3S 2S", "7S 6S 5S", "TS 9S 8S", "KS QS JS",
};

class TS3Window : public ::testing::Test {
protected:
    // Every test starts with an empty club holding one player, zeroed tour scores, 3 shuffles as
    // the game kind, AutoPlay off and a shown 800 by 600 client widget.
    void SetUp() override
    {
        UnloadClub();
        AppendPlayer("Tester", "pw");
        SetCurrentPlayer(0);
        TourScores = {};
        GameKind = GameThreeShuffles;
        FrameCount = 4;
        FrameDelay = 0;
        AutoPlay = false;
        client_.resize(800, 600);
        client_.show();
    }
    void TearDown() override
    {
        // The game is deleted through CurrentGame; game_ is a QPointer, so it goes null once that
        // game is destroyed.
        delete CurrentGame;
        UnloadClub();
    }

    TS3* launch(const std::vector<int>& deck)
    {
        // The deck is preset before the window is built, so the deal made while it is constructed
        // uses it.
        PresetNextDeck(deck);
        game_ = new TS3(&client_);
        return game_;
    }
    void click(int pile, int posCode) { ClickCard(*game_, pile, posCode); }
    // An ASSERT here only returns from this helper; FinishMove then lets the move the click
    // started run to its end before the test goes on.
    void pressButton(int key)
    {
        TTableButton* button = game_->buttonByKey(key);
        ASSERT_NE(button, nullptr) << "no button " << key << "\n" << game_->dump();
        QTest::mouseClick(button, Qt::LeftButton);
        FinishMove(*game_);
    }
    std::string fan(int f) const { return FanText(game_->rules(), f); }
    const GameStatistics& stats() const { return CurrentPlayer()->gameStats[GameThreeShuffles]; }

    QWidget client_;
    QPointer<TS3> game_;
};

struct PlaceCase {
    int rus;
    QRect score, time, shuffle, draw;
    const char* shuffleText;
    const char* drawText;
};

TEST_F(TS3Window, TheDealShowsTheAcesUpSixteenFansAndThePictureButtonsInBothLanguages)
{
    // Both languages use the same layout, but in Russian each label and button lies 1 pixel
    // further right and is 2 pixels wider.
    const PlaceCase cases[] = {
        {0, {135, 315, 96, 24}, {135, 340, 96, 24}, {136, 365, 96, 22}, {136, 388, 96, 22},
         "Shuffle", "Draw card"},
        {1, {136, 315, 98, 24}, {136, 340, 98, 24}, {137, 365, 98, 22}, {137, 388, 98, 22},
         "Перетасовка", "Достать карту"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rus);
        RusInterface = c.rus;
        // Deleting the last game before each launch makes this loop count two games played.
        delete CurrentGame;
        launch(DeckFor(DrawToWin));
        EXPECT_EQ(game_->scoreLabel()->geometry(), c.score);
        EXPECT_EQ(game_->timeLabel()->geometry(), c.time);
        EXPECT_EQ(game_->scoreLabel()->text(), c.rus ? "Счет :     4" : "Score:    4");

        const char* aces[] = {"AH", "AC", "AD", "AS"};
        for (int k = 0; k < 4; ++k) {
            const TCardWindow* w = Card(*game_, Foundation, k);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->pictureId, CardFromText(aces[k]));
            EXPECT_EQ(w->pos(), QPoint(305 + 81 * k, 320));
        }
        for (int f = 0; f < FanCount; ++f) {
            const TCardWindow* top = Card(*game_, Fan, f);
            ASSERT_NE(top, nullptr);
            // Fans 0 to 14 lie five to a row, 125 apart, with rows 100 apart, and fan 15 sits
            // alone at (20, 310); with three cards the top lies 30 right of the origin. Fan 7, for
            // example, has its origin at (270, 110).
            const QPoint origin = f < 15 ? QPoint(20 + 125 * (f % 5), 10 + 100 * (f / 5))
                                         : QPoint(20, 310);
            EXPECT_EQ(top->pos(), origin + QPoint(30, 0)) << f;
            EXPECT_EQ(top->pictureId, CardsFromText(DrawToWin[f]).back());
        }
        // 48 fan cards and the four Aces already on the foundations.
        EXPECT_EQ(int(game_->cardWindows().size()), 48 + 4);

        const TTableButton* shuffle = game_->buttonByKey(ShuffleButtonKey);
        const TTableButton* draw = game_->buttonByKey(DrawButtonKey);
        ASSERT_TRUE(shuffle && draw);
        EXPECT_EQ(shuffle->geometry(), c.shuffle);
        EXPECT_EQ(draw->geometry(), c.draw);
        EXPECT_EQ(shuffle->accessibleName(), QString::fromUtf8(c.shuffleText));
        EXPECT_EQ(draw->accessibleName(), QString::fromUtf8(c.drawText));
        EXPECT_FALSE(shuffle->face().isNull());
        EXPECT_FALSE(draw->face().isNull());
        EXPECT_NE(shuffle->face().toImage(), draw->face().toImage());
    }
    EXPECT_EQ(stats().gamesPlayed, 2.0f);
    EXPECT_EQ(stats().results[0].score, 4) << "counted with the Aces at the deal";
}

TEST_F(TS3Window, AWholeGameWonWithRealClicksAndADraw)
{
    launch(DeckFor(DrawToWin));
    // The click on fan 0 selects its top, the 2H, and the click on foundation 0 puts it on the AH,
    // leaving 3H under 4H.
    click(Fan, 0);
    click(Foundation, 0);
    ASSERT_EQ(game_->score(), 5);
    EXPECT_EQ(fan(0), "3H 4H");

    int dialogs = 0;
    // The handler gets the draw dialog, shows it, clicks its first card window, which is 3H, the
    // lower of fan 0's two cards, then OK, and returns the dialog's result.
    SetModalHandler([&](QDialog& d) -> int {
        ++dialogs;
        auto& dialog = static_cast<TDrawCard&>(d);
        EXPECT_EQ(dialog.parentWidget(), game_.data());
        EXPECT_FALSE(dialog.lookOnly());
        dialog.show();
        EXPECT_EQ(dialog.cardWindows().size(), 2u);
        QTest::mouseClick(dialog.cardWindows().at(0), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        return dialog.result();
    });
    // Draw card first asks "Select draw pile"; the dialog opens only when a fan is clicked after
    // that.
    pressButton(DrawButtonKey);
    ASSERT_EQ(testing_support::Asked().size(), 1u);
    EXPECT_EQ(testing_support::Asked()[0].text, "Select draw pile");
    click(Fan, 0);
    ASSERT_EQ(dialogs, 1);
    const TCardWindow* drawn = Card(*game_, Rules::DrawnPile, 0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->pictureId, CardFromText("3H"));
    EXPECT_EQ(drawn->pos(), QPoint(227, 320));
    EXPECT_TRUE(drawn->highlighted);
    EXPECT_EQ(fan(0), "4H");
    EXPECT_EQ(game_->buttonByKey(DrawButtonKey)->accessibleName(), "Cancel draw");

    // Playing the drawn 3H removes both the drawn window and the Draw button, since a game allows
    // one draw, and leaves no backup.
    click(Foundation, 0);
    EXPECT_EQ(game_->score(), 6);
    EXPECT_EQ(game_->cardAt({Rules::DrawnPile, 0}), nullptr);
    EXPECT_EQ(game_->buttonByKey(DrawButtonKey), nullptr) << "one draw in a game";
    EXPECT_FALSE(game_->hasBackUp());

    for (int f = 0; f < FanCount; ++f) {
        while (!game_->rules().table().fans[f].empty()) {
            const int before = game_->score();
            click(Fan, f);
            click(Foundation, f / 4);
            ASSERT_EQ(game_->score(), before + 1) << game_->dump();
        }
    }
    ASSERT_EQ(game_->score(), 52);
    EXPECT_TRUE(game_->gameOver());
    EXPECT_EQ(game_->scoreLabel()->text(), "Score:   52");
    EXPECT_EQ(TourScores[GameThreeShuffles], 52);
    EXPECT_EQ(stats().gamesPlayed, 1.0f);
    EXPECT_EQ(stats().gamesWon, 1.0f);
    // One Tick and Settle let the win sound play, then exactly one sound whose name starts with
    // "win" must have been heard.
    game_->Tick();
    Settle(*game_);
    int wins = 0;
    for (const QString& s : testing_support::Sounds())
        wins += s.startsWith("win");
    EXPECT_EQ(wins, 1);
}

TEST_F(TS3Window, AShuffleHoldsTheTableWhileItDealsAndTheSecondTakesTheButtonAway)
{
    launch(DeckFor(DrawToWin));
    click(Fan, 0);
    click(Foundation, 0);
    ASSERT_TRUE(game_->hasBackUp());
    std::vector<int> before;
    for (const auto& cards : game_->rules().table().fans)
        before.insert(before.end(), cards.begin(), cards.end());
    std::sort(before.begin(), before.end());

    // The shuffle asks for confirmation; the preset Yes lets it go on, and accepting it drops the
    // backup.
    testing_support::Answers() = {AskAnswer::Yes};
    testing_support::Sounds().clear();
    QTest::mouseClick(game_->buttonByKey(ShuffleButtonKey), Qt::LeftButton);
    EXPECT_EQ(testing_support::Asked().back().text, "There are 2 shuffles left. Continue?");
    EXPECT_FALSE(game_->hasBackUp());
    // The redeal plays on the runner; a click in its middle is lost.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(game_->moveRunning());
    EXPECT_TRUE(GameBusy);
    EXPECT_TRUE(game_->rules().redealing());
    QTest::mousePress(Card(*game_, Fan, 0), Qt::LeftButton);
    FinishMove(*game_);
    EXPECT_FALSE(GameBusy);
    EXPECT_FALSE(game_->rules().hasSelection());

    std::vector<int> after;
    for (int f = 0; f < FanCount; ++f) {
        const auto& cards = game_->rules().table().fans[f];
        // The 47 cards left after the 2H went up are dealt three to each fan and two to fan 15 (15
        // * 3 + 2), and the sorted lists show the same cards before and after.
        EXPECT_EQ(cards.size(), f < 15 ? 3u : 2u) << f;
        after.insert(after.end(), cards.begin(), cards.end());
    }
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(testing_support::Sounds().count("one_move.wav"), 46);
    EXPECT_EQ(testing_support::Sounds().count("select.wav"), 0);

    // The second shuffle is also confirmed and takes the Shuffle button away; the Draw button
    // stays.
    testing_support::Answers() = {AskAnswer::Yes};
    pressButton(ShuffleButtonKey);
    EXPECT_EQ(testing_support::Asked().back().text, "There are 1 shuffles left. Continue?");
    EXPECT_EQ(game_->buttonByKey(ShuffleButtonKey), nullptr);
    EXPECT_NE(game_->buttonByKey(DrawButtonKey), nullptr);
}

TEST_F(TS3Window, AutoPlayWaitsForTheDrawAndItsDialog)
{
    AutoPlay = true;
    launch(DeckFor(DrawToWin));
    Settle(*game_);
    // AutoPlay has taken the Twos and all that followed them.
    const Table t = MakeTable({{0, "2H 5C"}, {1, "2D"}, {2, "9S"}});
    game_->layPosition(Rules(t));
    // The Two of diamonds fits, but Draw card is pressed before AutoPlay's turn comes.
    int messages = 0;
    // While the message is open the game is busy, and processing events moves no card: the score
    // stays 4 although 2D could go up.
    SetAnswerer([&](const AskRecord& r) {
        ++messages;
        EXPECT_EQ(r.text, "Select draw pile");
        EXPECT_TRUE(GameBusy);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(game_->score(), 4) << "nothing moves while the message is open";
        return AskAnswer::Ok;
    });
    pressButton(DrawButtonKey);
    ASSERT_EQ(messages, 1);
    Settle(*game_);
    EXPECT_EQ(fan(1), "2D") << "draw mode: AutoPlay waits for the player's choice";

    int dialogs = 0;
    // Even an explicit scheduleAutoPlay while the dialog is open moves nothing; the first card
    // window, 2H, is then drawn.
    SetModalHandler([&](QDialog& d) -> int {
        ++dialogs;
        auto& dialog = static_cast<TDrawCard&>(d);
        dialog.show();
        EXPECT_TRUE(GameBusy);
        game_->scheduleAutoPlay();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(fan(1), "2D") << "nothing moves while the dialog is open";
        QTest::mouseClick(dialog.cardWindows().at(0), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        return dialog.result();
    });
    click(Fan, 0);
    ASSERT_EQ(dialogs, 1);
    Settle(*game_);
    EXPECT_EQ(game_->rules().table().drawn, CardFromText("2H"));
    EXPECT_EQ(fan(1), "2D") << "the drawn card is selected: AutoPlay waits";

    // Cancel draw puts 2H back under 5C; AutoPlay can then play the 2D, for a score of 5, and the
    // draw is still to be used.
    pressButton(DrawButtonKey); // Cancel draw
    EXPECT_EQ(fan(0), "2H 5C") << "back in its place";
    Settle(*game_);
    EXPECT_EQ(fan(1), "") << "free to play again";
    EXPECT_EQ(game_->score(), 5);
    EXPECT_NE(game_->buttonByKey(DrawButtonKey), nullptr) << "a cancelled draw is still to come";
}

TEST_F(TS3Window, ARightClickShowsAllTheCardsOfAFan)
{
    launch(DeckFor(DrawToWin));
    const Table t = MakeTable({{6, "2H 7S 9D 5C 6H KD"}});
    game_->layPosition(Rules(t));
    Settle(*game_);
    std::vector<int> shown;
    bool lookOnly = false;
    // A right click opens the dialog look-only: it lists all six cards from the bottom up and is
    // rejected, and neither the table nor the selection changes.
    SetModalHandler([&](QDialog& d) -> int {
        auto& dialog = static_cast<TDrawCard&>(d);
        lookOnly = dialog.lookOnly();
        for (const TCardWindow* w : dialog.cardWindows())
            shown.push_back(w->pictureId);
        return QDialog::Rejected;
    });
    QTest::mousePress(Card(*game_, Fan, 6), Qt::RightButton);
    FinishMove(*game_);
    EXPECT_TRUE(lookOnly);
    EXPECT_EQ(shown, CardsFromText("2H 7S 9D 5C 6H KD"));
    EXPECT_EQ(game_->rules().table(), t);
    EXPECT_FALSE(game_->rules().hasSelection());

    // Only the top four show, with an edge card 2 pixels left of the fan.
    const QPoint origin(20 + 125, 110);
    EXPECT_EQ(Card(*game_, Fan, 6)->pos(), origin + QPoint(45, 0));
    int edges = 0;
    for (const TCardWindow* w : game_->cardWindows())
        edges += w->pos() == origin - QPoint(2, 0) && w->pictureId == CardFromText("9D");
    EXPECT_EQ(edges, 1);
}

} // namespace
