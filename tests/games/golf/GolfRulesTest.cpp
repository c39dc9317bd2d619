// Golf's rules and layout on laid positions: the deal, the rank steps onto the foundation,
// the stock to its last card, and what a BackUp keeps.

#include "games/golf/GolfLayout.h"
#include "games/golf/GolfRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

// Googletest looks up this overload when it prints a GolfRules value, so a failed EXPECT_EQ
// between two rule sets shows each one's dump on a line of its own.
void PrintTo(const GolfRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }

namespace {

// Short names for the pile numbers that onCard, find and CardSpot take below.
constexpr int Tableau = GolfRules::TableauPile;
constexpr int Stock = GolfRules::StockPile;
constexpr int Foundation = GolfRules::FoundationPile;

// Since 7 and 52 share no factor, i * 7 + 3 hits each remainder 0 to 51 once, so the deck holds
// every card once in a fixed mixed order: deck[0] is 3, deck[1] is 10, deck[7] is 0.
std::vector<int> ScrambledDeck()
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = (i * 7 + 3) % 52;
    return deck;
}

// A table with the named tableau cards ({{34, "5C"}, ...}), the foundation's top and the
// stock (its last card on top).
GolfTable Lay(std::initializer_list<std::pair<int, const char*>> tableau, const char* top,
              const char* stock = "", int foundationCount = 1)
{
    // Positions not named keep the table's default. With no top the foundation is empty and its
    // count is 0, whatever foundationCount says. The tests below read the score as this count: a
    // count of 5 scores 5 before any move.
    GolfTable t;
    for (const auto& [p, text] : tableau)
        t.tableau[p] = CardFromText(text);
    t.foundationTop = top ? CardFromText(top) : NoCard;
    t.foundationCount = top ? foundationCount : 0;
    t.stock.cards = CardsFromText(stock);
    return t;
}

} // namespace

TEST(GolfDeal, SevenColumnsOfFiveAndAStockOfSeventeen)
{
    const std::vector<int> deck = ScrambledDeck();
    RecordingEffects fx;
    GolfRules rules;
    rules.deal(deck, fx);
    // The tableau is dealt from the deck's end: position 0 gets deck[51] and position 34 gets
    // deck[17], which leaves deck[0] to deck[16] as the 17-card stock.
    for (int p = 0; p < GolfTableauCards; ++p)
        EXPECT_EQ(rules.table().tableau[p], deck[51 - p]) << "position " << p;
    EXPECT_EQ(rules.table().stock.cards, std::vector<int>(deck.begin(), deck.begin() + 17));
    EXPECT_EQ(rules.table().foundationTop, NoCard);
    EXPECT_EQ(rules.score(), 0);

    const TableView view = GolfLayout(rules);
    SCOPED_TRACE(DumpView(view));
    for (int p = 0; p < GolfTableauCards; ++p) {
        const CardSpec* s = view.find({Tableau, p});
        ASSERT_NE(s, nullptr);
        // Positions run row by row over seven columns, 76 apart across and 50 down, so position 30
        // is column 2, row 4, at (202, 210).
        EXPECT_EQ(std::pair(s->x, s->y), std::pair(50 + 76 * (p % 7), 10 + 50 * (p / 7)));
        EXPECT_EQ(s->enabled, p >= 28) << "only the bottom row can be clicked";
        EXPECT_TRUE(s->faceUp);
    }
    const CardSpec* top = view.find({Stock, GolfRules::StockCode});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->pictureId, deck[16]);
    EXPECT_FALSE(top->faceUp);
    EXPECT_EQ(std::pair(top->x, top->y), std::pair(105, 315));
    // The stock top sits at (105, 315), one step right and up past the last of the five edges
    // painted under it, which step from (100, 320) to (104, 316).
    ASSERT_EQ(view.painted.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::pair(view.painted[i].x, view.painted[i].y), std::pair(100 + i, 320 - i));
        EXPECT_FALSE(view.painted[i].faceUp);
    }
    EXPECT_EQ(view.find({Foundation, GolfRules::FoundationCode}), nullptr)
        << "no foundation card before the first stock turn";

    // No tableau card goes anywhere before the stock has been turned.
    for (int p = 28; p < 35; ++p)
        rules.onCard(Tableau, p, Click, fx);
    EXPECT_EQ(rules.score(), 0);
    EXPECT_TRUE(fx.sounds.isEmpty());
}

TEST(GolfRules, ACardGoesUpWhenItIsOneRankAboveOrBelowTheFoundation)
{
    struct Case {
        const char* top;
        const char* card;
        bool taken;
    };
    // A card is taken when its rank is one above or below the top, whatever the suits. A King on
    // top takes nothing, not even a Queen, and an Ace never goes onto a King.
    const Case cases[] = {
        {"5C", "4H", true},  {"5C", "6S", true},  {"5C", "5D", false}, {"5C", "7C", false},
        {"AC", "2D", true},  {"AC", "KD", false}, {"2H", "AS", true},  {"QS", "JC", true},
        {"QS", "KC", true},  {"KS", "QC", false}, {"KS", "AC", false}, {"TD", "9D", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " on " + c.top);
        // Position 27 lies above 34 in the same column, seven positions back. A count of 5 makes
        // the score 5 before the click and 6 after a taken card.
        GolfRules rules(Lay({{34, c.card}, {27, "9S"}}, c.top, "", 5));
        RecordingEffects fx;
        rules.onCard(Tableau, 34, Click, fx);
        EXPECT_EQ(rules.table().foundationTop, CardFromText(c.taken ? c.card : c.top));
        EXPECT_EQ(rules.table().tableau[34] == NoCard, c.taken);
        EXPECT_EQ(rules.score(), c.taken ? 6 : 5);
        EXPECT_EQ(fx.sounds, c.taken ? QStringList{"oneplus.wav"} : QStringList{});
        // A taken card records one BackUp; a refused click records none.
        EXPECT_EQ(fx.backUps, c.taken ? 1 : 0);
        EXPECT_EQ(rules.playable(27), c.taken) << "the card above is uncovered";
    }
}

TEST(GolfRules, OnlyTheLowestCardOfAColumnPlays)
{
    // Positions 20, 27 and 34 form one column from top to bottom. Only 34, with nothing below it,
    // is enabled and plays.
    GolfRules rules(Lay({{20, "4C"}, {27, "6D"}, {34, "9S"}}, "5H"));
    RecordingEffects fx;
    rules.onCard(Tableau, 27, Click, fx);
    EXPECT_EQ(rules.table().tableau[27], CardFromText("6D")) << "covered by the 9S";
    EXPECT_TRUE(fx.sounds.isEmpty());
    const TableView view = GolfLayout(rules);
    EXPECT_FALSE(view.find({Tableau, 27})->enabled);
    EXPECT_TRUE(view.find({Tableau, 34})->enabled);
}

TEST(GolfRules, TheStockTurnsWhateverTheRankDownToItsLastCard)
{
    // A King on the foundation: only the stock goes on.
    GolfRules rules(Lay({{34, "QS"}}, "KH", "3C 8D"));
    RecordingEffects fx;
    // The QS is one rank below the King yet stays put, so the score keeps the laid count of 1.
    rules.onCard(Tableau, 34, Click, fx);
    EXPECT_EQ(rules.score(), 1);

    // A stock click puts the stock's last card, the 8D, on the foundation whatever its rank, adds
    // a point and records one BackUp.
    rules.onCard(Stock, GolfRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table().foundationTop, CardFromText("8D"));
    EXPECT_EQ(rules.score(), 2);
    EXPECT_EQ(fx.sounds, QStringList({"one_move.wav"}));
    EXPECT_EQ(fx.backUps, 1);
    const TableView one = GolfLayout(rules);
    // With one card left, the stock top lies flat at (100, 320), where the bottom painted edge
    // was, and no edges are painted.
    EXPECT_EQ(one.find({Stock, GolfRules::StockCode})->pictureId, CardFromText("3C"));
    EXPECT_EQ(std::pair(one.find({Stock, GolfRules::StockCode})->x,
                        one.find({Stock, GolfRules::StockCode})->y),
              std::pair(100, 320))
        << "the last card lies flat";
    EXPECT_TRUE(one.painted.empty());

    fx.clear();
    // Turning the last stock card plays the stop sound after the move sound.
    rules.onCard(Stock, GolfRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table().foundationTop, CardFromText("3C"));
    EXPECT_EQ(rules.score(), 3);
    EXPECT_EQ(fx.sounds, QStringList({"one_move.wav", "sstop.wav"}));
    const TableView none = GolfLayout(rules);
    SCOPED_TRACE(DumpView(none));
    EXPECT_EQ(none.find({Stock, GolfRules::StockCode}), nullptr);
    ASSERT_EQ(none.painted.size(), 1u);
    // The empty stock shows only a painted face-up NoRedealMark. The foundation window, shown now
    // that the foundation holds a card, lies at (350, 320).
    EXPECT_EQ(none.painted[0], (PaintedCard{100, 320, NoRedealMark, true}));
    const CardSpec* foundation = none.find({Foundation, GolfRules::FoundationCode});
    ASSERT_NE(foundation, nullptr);
    EXPECT_EQ(std::pair(foundation->x, foundation->y), std::pair(350, 320));

    // Nothing is left to turn: no second stop sound, no snapshot, no point.
    fx.clear();
    const GolfRules before = rules;
    rules.onCard(Stock, GolfRules::StockCode, Click, fx);
    EXPECT_EQ(rules, before);
    EXPECT_TRUE(fx.sounds.isEmpty());
    EXPECT_EQ(fx.backUps, 0);
}

TEST(GolfRules, TheSnapshotBeforeAStockTurnHoldsThePreviousFoundationCard)
{
    GolfRules rules(Lay({{34, "QS"}}, "7H", "3C 8D", 9));
    const GolfRules before = rules;
    RecordingEffects fx;
    std::optional<GolfRules> snapshot;
    // The hook copies the rules at the moment the BackUp is recorded. The copy equals the state
    // before the click, so the snapshot is taken before the card moves and still holds the 7H and
    // the score of 9.
    fx.onBackUp = [&] { snapshot = rules; };
    rules.onCard(Stock, GolfRules::StockCode, Click, fx);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(*snapshot, before);
    EXPECT_EQ(snapshot->table().foundationTop, CardFromText("7H"));
    EXPECT_EQ(snapshot->score(), 9);
    EXPECT_EQ(rules.score(), 10);
}

TEST(GolfRules, TheFoundationCardDoesNothing)
{
    GolfRules rules(Lay({{34, "6S"}}, "7H"));
    const GolfRules before = rules;
    RecordingEffects fx;
    // A foundation click leaves the rules equal to the copy and plays no sound.
    rules.onCard(Foundation, GolfRules::FoundationCode, Click, fx);
    EXPECT_EQ(rules, before);
    EXPECT_TRUE(fx.sounds.isEmpty());
}
