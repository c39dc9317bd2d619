// The Turkish kerchief window played with real mouse clicks on its card windows (offscreen).

#include "games/turkish_kerchief/TTurkPlate.h"

#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/SolStatic.h"
#include "tests/table/GameWindowFixture.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace game_test;

namespace {

constexpr int Table = TurkishKerchiefRules::TablePile;

class TurkishKerchiefWindow : public game_test::GameWindowTest<TTurkPlate, GameTurkishKerchief> {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        AutoPlay = true; // the game has none: the setting must not matter
    }
};

// Table indexes 2j and 2j + 1 hold a pair, so taking the pairs off from the last index down
// always finds both cards uncovered. Index i comes from deck[51 - i].
std::vector<int> PairedDeck()
{
    std::vector<int> deck(52);
    for (int j = 0; j < 26; ++j) {
        const int rank = j % 13;
        const int suit = j < 13 ? 0 : 2;
        deck[51 - 2 * j] = suit * 13 + rank;
        deck[51 - (2 * j + 1)] = (suit + 1) * 13 + rank;
    }
    return deck;
}

} // namespace

TEST_F(TurkishKerchiefWindow, AWholeGameWonWithRealClicks)
{
    TTurkPlate* game = launch(PairedDeck());
    EXPECT_EQ(CurrentGame, game);
    EXPECT_EQ(stats().gamesPlayed, 1.0f) << "counted at the deal";
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(10, 400, 95, 24));
    EXPECT_EQ(game->timeLabel()->geometry(), QRect(110, 400, 95, 24));
    Settle(*game);
    EXPECT_EQ(game->score(), 0) << "AutoPlay takes nothing off";

    for (int j = 25; j >= 0; --j) {
        testing_support::Sounds().clear();
        ClickCard(*game, Table, 2 * j + 1);
        ClickCard(*game, Table, 2 * j);
        ASSERT_EQ(game->score(), 52 - 2 * j) << game->dump();
        if (j > 0) { // the last pair also sounds the victory
            EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav", "oneplus.wav"}));
        }
        EXPECT_EQ(game->cardAt({Table, 2 * j}), nullptr);
    }
    EXPECT_TRUE(game->cardWindows().empty());
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->scoreLabel()->text(), "Score:   52");
    EXPECT_EQ(TourScores[GameTurkishKerchief], 52);
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);
    EXPECT_EQ(winSounds(), 1);
    game->Tick();
    EXPECT_EQ(winSounds(), 1) << "the fanfare plays once";
}

TEST_F(TurkishKerchiefWindow, OnlyUncoveredCardsTakeClicksAndADoubleClickActsTwice)
{
    TTurkPlate* game = launch(PairedDeck());
    for (int i = 0; i < 52; ++i) {
        const bool free = i >= 43;
        EXPECT_EQ(Card(*game, Table, i)->isEnabled(), free) << "index " << i;
    }
    // A double click is two clicks: select, then unselect.
    DoubleClickCard(*game, Table, 51);
    EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav", "unselect.wav"}));
    EXPECT_FALSE(game->rules().hasSelection());
    // A right click acts as a click.
    QTest::mouseClick(Card(*game, Table, 51), Qt::RightButton);
    FinishMove(*game);
    EXPECT_TRUE(game->rules().hasSelection());
    EXPECT_TRUE(Card(*game, Table, 51)->highlighted);
}

TEST_F(TurkishKerchiefWindow, BackUpAfterAPairBringsBothCardsBack)
{
    TTurkPlate* game = launch(PairedDeck());
    EXPECT_FALSE(BackUpHook) << "nothing to take back after the deal";
    ClickCard(*game, Table, 51);
    ClickCard(*game, Table, 50);
    ASSERT_EQ(game->score(), 2);
    EXPECT_TRUE(Card(*game, Table, 41)->isEnabled()) << "the card above the 50 is uncovered";

    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(Card(*game, Table, 51)->pictureId, PairedDeck()[0]);
    EXPECT_EQ(Card(*game, Table, 50)->pictureId, PairedDeck()[1]);
    EXPECT_FALSE(Card(*game, Table, 41)->isEnabled());
    EXPECT_FALSE(Card(*game, Table, 51)->highlighted);
    EXPECT_FALSE(BackUpHook) << "one step only";
}

TEST_F(TurkishKerchiefWindow, ColumnsFollowTheWidthOfTheTable)
{
    TTurkPlate* game = launch(PairedDeck());
    EXPECT_EQ(Card(*game, Table, 44)->x, 5 + 8 * 75) << "640 pixels is narrow";
    client_.resize(800, 600);
    EXPECT_EQ(Card(*game, Table, 44)->x, 5 + 8 * 85);
}

TEST_F(TurkishKerchiefWindow, APairTakenOffAfterTheLastTickReachesTheTour)
{
    TTurkPlate* game = launch(PairedDeck());
    ClickCard(*game, Table, 51);
    ClickCard(*game, Table, 50);
    game->Tick();
    EXPECT_EQ(TourScores[GameTurkishKerchief], 2);
    ClickCard(*game, Table, 49);
    ClickCard(*game, Table, 48);
    ASSERT_EQ(game->score(), 4);

    GameKind = GameGolf; // the client names the next game before the old one goes
    delete CurrentGame;
    EXPECT_EQ(TourScores[GameTurkishKerchief], 4);
    EXPECT_EQ(stats().results[0].score, 4);
}
