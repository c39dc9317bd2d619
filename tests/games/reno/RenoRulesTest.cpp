// Reno's rules on laid positions: the deal, the once-through stock and its discards, the stock
// up as a card of its own, whole-column moves, empty columns, AutoPlay's choices and what a
// BackUp snapshot holds.

#include "games/reno/RenoRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

// Used by googletest to print values in failed assertions: a rules object prints its dump(), a
// table is wrapped in RenoRules to print the same way, and a spot prints its pile and posCode.
void PrintTo(const RenoRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }
void PrintTo(const RenoTable& table, std::ostream* os) { PrintTo(RenoRules(table), os); }
void PrintTo(const CardSpot& spot, std::ostream* os)
{
    *os << "{pile " << spot.pile << ", pos " << spot.posCode << "}";
}

namespace {

using Sounds = QStringList;
using R = RenoRules;
// Tableau posCodes are column * K + row, as the targets K, 2 * K and 3 * K below reach columns 1,
// 2 and 3.
constexpr int K = RenoColumnRows;
constexpr int Stock = R::StockPile;
constexpr int StockUp = R::StockUpPile;
constexpr int Waste = R::WastePile;
constexpr int ReserveDown = R::ReserveDownPile;
constexpr int ReserveUp = R::ReserveUpPile;
constexpr int Tableau = R::TableauPile;
constexpr int Foundation = R::FoundationPile;

// Lays a position: Lay().stock("2C 3C").sup("4H").waste("5S").reserve("7D").rup("8D")...
struct Lay {
    RenoTable t;
    Lay& stock(std::string_view cards)
    {
        t.stock.cards = CardsFromText(cards);
        return *this;
    }
    Lay& sup(std::string_view card)
    {
        t.stockUp = CardFromText(card);
        return *this;
    }
    Lay& waste(std::string_view cards)
    {
        t.waste = CardsFromText(cards);
        return *this;
    }
    Lay& reserve(std::string_view cards)
    {
        t.reserve.cards = CardsFromText(cards);
        return *this;
    }
    Lay& rup(std::string_view card)
    {
        t.reserveUp = CardFromText(card);
        return *this;
    }
    Lay& col(int column, std::string_view cards)
    {
        t.columns[column] = CardsFromText(cards);
        return *this;
    }
    // Reads up to four whitespace-separated words as the tops of foundations 0 to 3, "--" meaning
    // NoCard; foundations after the last word keep their default.
    Lay& found(std::string_view tops)
    {
        std::istringstream in{std::string(tops)};
        std::string w;
        for (int i = 0; i < 4 && in >> w; ++i)
            t.foundations.top[i] = w == "--" ? NoCard : CardFromText(w);
        return *this;
    }
    Lay& sel(int selection)
    {
        t.selection = selection;
        return *this;
    }
    operator RenoTable() const { return t; }
};

// Card i gets (i * 7 + 3) % 52: i = 0 gives 3, i = 1 gives 10, i = 7 gives 0. Because 7 and 52
// share no factor, each of the 52 values appears exactly once.
std::vector<int> ScrambledDeck()
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = (i * 7 + 3) % 52;
    return deck;
}

} // namespace

// The deal is traced from the end of the deck: deck[51..48] go one to each column, deck[47..33]
// fill the reserve so that cards[k] is deck[47 - k] and next() is its last card deck[33], and
// deck[0..32] stay in order as the stock, whose next() is deck[32].
TEST(RenoDeal, OneCardPerColumnFifteenToTheReserveAndTheRestToTheStock)
{
    const std::vector<int> deck = ScrambledDeck();
    RecordingEffects fx;
    RenoRules rules;
    rules.deal(deck, fx);
    const RenoTable& t = rules.table();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t.columns[c], std::vector<int>{deck[51 - c]}) << "column " << c;
    ASSERT_EQ(t.reserve.count(), 15);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(t.reserve.cards[k], deck[47 - k]) << "reserve " << k;
    EXPECT_EQ(t.reserve.next(), deck[33]);
    EXPECT_EQ(t.stock.count(), 33);
    EXPECT_EQ(t.stock.next(), deck[32]);
    EXPECT_EQ(t.stock.cards, std::vector<int>(deck.begin(), deck.begin() + 33));
    EXPECT_EQ(t.stockUp, NoCard);
    EXPECT_EQ(t.reserveUp, NoCard);
    EXPECT_TRUE(t.waste.empty());
    EXPECT_EQ(rules.score(), 0);
    EXPECT_TRUE(fx.sounds.empty());
}

TEST(RenoStock, GoneThroughOnceOneCardAtATimeWithDiscards)
{
    const std::vector<int> deck = ScrambledDeck();
    RecordingEffects fx;
    RenoRules rules;
    rules.deal(deck, fx);

    // The stock turns from the back of its list: turn 1 turns deck[32], turn 33 turns deck[0], and
    // only that last turn plays sstop.wav. Each turn takes exactly one snapshot.
    for (int turn = 1; turn <= 33; ++turn) {
        fx.clear();
        rules.onCard(Stock, R::StockCode, Click, fx);
        ASSERT_EQ(rules.table().stockUp, deck[33 - turn]) << "turn " << turn;
        EXPECT_EQ(fx.backUps, 1);
        EXPECT_EQ(fx.sounds, turn == 33 ? Sounds({"sstop.wav"}) : Sounds())
            << "only the last card stops";
        // While it waits, the stock does not answer.
        const RenoTable waiting = rules.table();
        rules.onCard(Stock, R::StockCode, Click, fx);
        EXPECT_EQ(rules.table(), waiting);
        // Discarded: it lies on top of the waste and the stock answers again.
        fx.clear();
        // A discard takes two clicks, selecting the turned card and then clicking the waste; the
        // selection plays select.wav but only the move takes a snapshot, so backUps stays 1.
        rules.onCard(StockUp, R::StockUpCode, Click, fx);
        rules.onCard(Waste, R::WasteCode, Click, fx);
        EXPECT_EQ(fx.sounds, Sounds({"select.wav", "one_move.wav"}));
        EXPECT_EQ(fx.backUps, 1);
        EXPECT_EQ(rules.table().waste.back(), deck[33 - turn]);
        EXPECT_EQ(rules.table().waste.size(), size_t(turn));
        EXPECT_EQ(rules.table().stockUp, NoCard);
        EXPECT_FALSE(rules.hasSelection());
    }
    // No redeal: the stock stays empty and reads nothing.
    fx.clear();
    const RenoTable done = rules.table();
    rules.onCard(Stock, R::StockCode, Click, fx);
    EXPECT_EQ(rules.table(), done);
    EXPECT_TRUE(fx.sounds.empty());
    EXPECT_EQ(fx.backUps, 0);
}

TEST(RenoWaste, ClicksOnTheWaste)
{
    struct Case {
        const char* name;
        RenoTable position;
        int event;
        std::vector<int> waste;
        int selectionAfter;
        Sounds sounds;
        // Only the double-click case expects a send; it defaults to false so the other cases can
        // leave it out.
        bool sent = false;
    };
    const std::vector<Case> cases = {
        {"the selected stock up is discarded onto an empty waste",
         Lay().sup("9H").rup("4C").sel(R::StockUpSource), Click, CardsFromText("9H"), R::NoSource,
         {"one_move.wav"}},
        {"a right click discards too", Lay().sup("9H").waste("2S").sel(R::StockUpSource),
         RightClick, CardsFromText("2S 9H"), R::NoSource, {"one_move.wav"}},
        {"no other card can go on the waste", Lay().sup("9H").rup("4C").sel(R::ReserveUpSource),
         Click, {}, R::ReserveUpSource, {}},
        {"nor a column's card", Lay().waste("2S").col(0, "5D").sel(0), Click, CardsFromText("2S"), 0,
         {}},
        {"click selects the top", Lay().waste("2S 3S"), Click, CardsFromText("2S 3S"),
         R::WasteSource, {"select.wav"}},
        {"click on the selected top unselects", Lay().waste("2S").sel(R::WasteSource), Click,
         CardsFromText("2S"), R::NoSource, {"unselect.wav"}},
        {"double click sends the top up", Lay().waste("AS"), DoubleClick, CardsFromText("AS"),
         R::NoSource, {}, true},
        {"double click with the stock up selected: nothing",
         Lay().waste("AS").sup("9H").sel(R::StockUpSource), DoubleClick, CardsFromText("AS"),
         R::StockUpSource, {}},
    };
    // Each case sends one event to the waste's top posCode and checks the waste, the selection
    // after it, the sounds and the number of sends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenoRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(Waste, R::WasteCode, c.event, fx);
        EXPECT_EQ(rules.table().waste, c.waste);
        EXPECT_EQ(rules.table().selection, c.selectionAfter);
        EXPECT_EQ(fx.sounds, c.sounds);
        // A double click does not move the card itself; it asks, through fx.sends, for the card to
        // be sent up, so the waste is unchanged in that case.
        EXPECT_EQ(fx.sends.size(), c.sent ? 1u : 0u);
        // The reserve up is never touched by the waste.
        EXPECT_EQ(rules.table().reserveUp, RenoTable(c.position).reserveUp);
    }
}

// The calls are clicks in order, (pile, posCode). The last case traces a refusal: the stock up is
// selected and the empty column 0 refuses it, the second click on the stock up unselects it, then
// the reserve up is selected and column 0 takes the 4S. With a reserve up lying there the King
// case's gap stays closed too.
TEST(RenoStockUp, ACardOfItsOwnBesideTheReserveUp)
{
    struct Case {
        const char* name;
        RenoTable position;
        std::vector<std::pair<int, int>> calls; // (pile, posCode), clicks
        int stockUp;
        int reserveUp;
        std::array<std::vector<int>, 4> columns;
        int score;
    };
    const std::vector<Case> cases = {
        {"the stock up onto a column leaves the reserve up",
         Lay().sup("8C").rup("7H").col(1, "9D"), {{StockUp, 150}, {Tableau, K}}, NoCard,
         CardFromText("7H"), {{{}, CardsFromText("9D 8C"), {}, {}}}, 0},
        {"the reserve up onto a column leaves the stock up",
         Lay().sup("8C").rup("8H").col(1, "9S"), {{ReserveUp, 150}, {Tableau, K}},
         CardFromText("8C"), NoCard, {{{}, CardsFromText("9S 8H"), {}, {}}}, 0},
        {"the stock up onto a foundation leaves the reserve up",
         Lay().sup("AC").rup("AH"), {{StockUp, 150}, {Foundation, 2}}, NoCard,
         CardFromText("AH"), {}, 1},
        {"a King from the stock up into a gap once the reserve is exhausted",
         Lay().sup("KD").col(0, "5S"), {{StockUp, 150}, {Tableau, 2 * K}}, NoCard, NoCard,
         {{CardsFromText("5S"), {}, CardsFromText("KD"), {}}}, 0},
        {"not while the reserve lasts", Lay().sup("KD").reserve("3C"),
         {{StockUp, 150}, {Tableau, 2 * K}}, CardFromText("KD"), NoCard, {}, 0},
        {"a gap takes the reserve up, not the stock up", Lay().sup("4D").rup("4S"),
         {{StockUp, 150}, {Tableau, 0}, {StockUp, 150}, {ReserveUp, 150}, {Tableau, 0}},
         CardFromText("4D"), NoCard, {{CardsFromText("4S"), {}, {}, {}}}, 0},
    };
    // Each case starts from its own position and plays all its clicks before the stock up, reserve
    // up, columns and score are compared; score counts the cards put on foundations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenoRules rules(c.position);
        RecordingEffects fx;
        for (auto [pile, pos] : c.calls)
            rules.onCard(pile, pos, Click, fx);
        EXPECT_EQ(rules.table().stockUp, c.stockUp) << rules.dump();
        EXPECT_EQ(rules.table().reserveUp, c.reserveUp);
        EXPECT_EQ(rules.table().columns, c.columns);
        EXPECT_EQ(rules.score(), c.score);
    }
}

// While the stock up is selected a click on the reserve up changes nothing, and a double click
// only records a send for the stock up; so the click after it unselects. The sounds show that
// neither of those two made a sound.
TEST(RenoStockUp, SelectUnselectAndDoubleClick)
{
    RenoRules rules(Lay().sup("AD").rup("5C"));
    RecordingEffects fx;
    rules.onCard(StockUp, 150, Click, fx);
    EXPECT_EQ(rules.table().selection, R::StockUpSource);
    rules.onCard(ReserveUp, 150, Click, fx);
    EXPECT_EQ(rules.table().selection, R::StockUpSource) << "another card selected: nothing";
    rules.onCard(StockUp, 150, DoubleClick, fx);
    EXPECT_EQ(fx.sends, (std::vector<CardSpot>{{StockUp, 150}}));
    rules.onCard(StockUp, 150, Click, fx);
    EXPECT_EQ(rules.table().selection, R::NoSource);
    EXPECT_EQ(fx.sounds, Sounds({"select.wav", "unselect.wav"}));
    // selectedSpot() is an empty CardSpot when nothing is selected; once AD is selected it gives
    // the stock up's spot, and with no foundation started its foundationTarget() is foundation 0.
    EXPECT_EQ(rules.selectedSpot(), CardSpot());
    rules.onCard(StockUp, 150, Click, fx);
    EXPECT_EQ(rules.selectedSpot(), (CardSpot{StockUp, 150}));
    EXPECT_EQ(rules.foundationTarget(), (CardSpot{Foundation, 0}));
}

// A selected column moves only as a whole: 9S 8H 7C goes onto TH, but its last card alone is
// refused on 8D. A lone King in a column gets no move into an empty column.
TEST(RenoTableau, WholeColumnsAndTheLoneKing)
{
    struct Case {
        const char* name;
        RenoTable position;
        int target;
        bool moves;
        std::array<std::vector<int>, 4> columns;
    };
    const std::vector<Case> cases = {
        {"a whole column onto a red Ten", Lay().col(0, "9S 8H 7C").col(1, "TH").sel(2), K, true,
         {{{}, CardsFromText("TH 9S 8H 7C"), {}, {}}}},
        {"its last card alone onto a red Eight: refused", Lay().col(0, "9S 8H 7C").col(1, "8D")
                                                              .sel(2), K, false,
         {{CardsFromText("9S 8H 7C"), CardsFromText("8D"), {}, {}}}},
        {"the waste top onto a column", Lay().waste("6H 5C").col(2, "6D").sel(R::WasteSource),
         2 * K, true, {{{}, {}, CardsFromText("6D 5C"), {}}}},
        {"a lone King stays put", Lay().col(0, "KS").col(1, "4H").sel(0), 2 * K, false,
         {{CardsFromText("KS"), CardsFromText("4H"), {}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenoRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(Tableau, c.target, Click, fx);
        EXPECT_EQ(rules.table().columns, c.columns) << rules.dump();
        // A refused move must leave the table exactly as laid, with no sound and no snapshot; an
        // accepted one takes one snapshot and clears the selection.
        if (!c.moves) {
            EXPECT_EQ(rules.table(), RenoTable(c.position));
            EXPECT_TRUE(fx.sounds.empty());
            EXPECT_EQ(fx.backUps, 0);
        } else {
            EXPECT_EQ(fx.backUps, 1);
            EXPECT_FALSE(rules.hasSelection());
        }
    }
}

// autoPlayPrepare turns the last card of each pile into its place: 2D from "9C 2D" and AD from "5H
// AD", without a snapshot. With both places full it turns nothing and returns false.
TEST(RenoAutoPlay, TurnsBothPilesAndLooksInOrder)
{
    RenoRules rules(Lay().stock("9C 2D").reserve("5H AD"));
    RecordingEffects fx;
    EXPECT_TRUE(rules.autoPlayPrepare(fx));
    EXPECT_EQ(rules.table().stockUp, CardFromText("2D"));
    EXPECT_EQ(rules.table().reserveUp, CardFromText("AD"));
    EXPECT_EQ(fx.backUps, 0);
    EXPECT_FALSE(rules.autoPlayPrepare(fx)) << "both places are taken";
    // The last cards of both piles: two stop sounds.
    RenoRules last(Lay().stock("9C").reserve("5H"));
    fx.clear();
    last.autoPlayPrepare(fx);
    EXPECT_EQ(fx.sounds, Sounds({"sstop.wav", "sstop.wav"}));

    // autoPlayCandidate's group g looks at one source in fixed order: 0 the columns, 1 the waste
    // top, 2 the reserve up, 3 the stock up. The reserve up is reported with R::ReserveCode.
    RenoRules all(Lay().col(3, "AC").waste("AD").rup("AH").sup("AS"));
    const int limit = all.autoPlayLimit();
    EXPECT_EQ(all.autoPlayCandidate(0, limit), (CardSpot{Tableau, 3 * K}));
    EXPECT_EQ(all.autoPlayCandidate(1, limit), (CardSpot{Waste, R::WasteCode}));
    EXPECT_EQ(all.autoPlayCandidate(2, limit), (CardSpot{ReserveUp, R::ReserveCode}));
    EXPECT_EQ(all.autoPlayCandidate(3, limit), (CardSpot{StockUp, R::StockUpCode}));

    // With foundations at 2C and AD and no hearts or spades started, no group offers a card under
    // the limit computed from them, even the Three of clubs beside the Two of clubs foundation.
    RenoRules none(Lay().col(0, "3C").waste("3D").rup("2H").sup("4S").found("2C AD -- --"));
    const int low = none.autoPlayLimit();
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(none.autoPlayCandidate(g, low), std::nullopt) << "group " << g;
}

TEST(RenoBackUp, TheSnapshotIsTakenBeforeEachKindOfMove)
{
    struct Call {
        int pile, posCode;
    };
    struct Case {
        const char* name;
        RenoTable position;
        std::vector<Call> calls; // the last call is the move
    };
    const std::vector<Case> cases = {
        {"turning the stock", Lay().stock("2C 3C"), {{Stock, 150}}},
        {"a discard", Lay().sup("3C"), {{StockUp, 150}, {Waste, 0}}},
        {"turning the reserve", Lay().reserve("7H"), {{ReserveDown, 150}}},
        {"the stock up onto a column", Lay().sup("8C").col(0, "9H"), {{StockUp, 150}, {Tableau, 0}}},
        {"a column onto a column", Lay().col(0, "9S 8H").col(1, "TD"), {{Tableau, 0}, {Tableau, K}}},
        {"the reserve up onto a foundation", Lay().rup("AH"), {{ReserveUp, 150}, {Foundation, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenoRules rules(c.position);
        RecordingEffects fx;
        std::vector<RenoTable> seen;
        // Records the table at each snapshot. Exactly one must be taken, and it must equal the
        // table just before the last call, so the earlier selecting clicks take none and the
        // snapshot comes before the move changes anything.
        fx.onBackUp = [&] { seen.push_back(rules.table()); };
        for (size_t i = 0; i + 1 < c.calls.size(); ++i)
            rules.onCard(c.calls[i].pile, c.calls[i].posCode, Click, fx);
        const RenoTable before = rules.table();
        rules.onCard(c.calls.back().pile, c.calls.back().posCode, Click, fx);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], before);
        EXPECT_NE(rules.table(), before);
    }
}
