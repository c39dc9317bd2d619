// Canfield's rules on laid positions: the deal, the stock cycle, the reserve, whole-column
// moves, empty columns before and after the reserve runs out, double clicks, AutoPlay's choices
// and what a BackUp snapshot holds.

#include "games/canfield/CanfieldRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

// GoogleTest calls these PrintTo overloads when an assertion fails, so a failing comparison shows
// the whole laid position through dump() on a fresh line instead of raw bytes.
void PrintTo(const CanfieldRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }
// A bare table is wrapped in a CanfieldRules so that it prints in the same dump layout as a rules
// object.
void PrintTo(const CanfieldTable& table, std::ostream* os) { PrintTo(CanfieldRules(table), os); }
void PrintTo(const CardSpot& spot, std::ostream* os)
{
    *os << "{pile " << spot.pile << ", pos " << spot.posCode << "}";
}

namespace {

using Sounds = QStringList;
using R = CanfieldRules;
// Tableau position codes are column * K + row, so 2 * K is row 0 of column 2 and K + 1 is row 1 of
// column 1; the tests below rely on this layout.
constexpr int K = CanfieldColumnRows;
// Pile numbers passed as the first argument of onCard, named here to keep the tables of cases
// short.
constexpr int Stock = R::StockPile;
constexpr int Waste = R::WastePile;
constexpr int ReserveDown = R::ReserveDownPile;
constexpr int ReserveUp = R::ReserveUpPile;
constexpr int Tableau = R::TableauPile;
constexpr int Foundation = R::FoundationPile;

// Lays a position: Lay().waste("2C 6H").col(0, "9S 8H").reserve("5D 7C").up("3H").sel(R::WasteSource)
struct Lay {
    // Built from a default table and changed only by the calls the test chains, so anything not
    // laid stays as the default has it.
    CanfieldTable t;
    // Clears the stock top so a Lay without stock() has no stock card at all; the "redeal mark
    // over an empty waste" case relies on the stock reading as exhausted.
    Lay() { t.stock.top = NoCard; }
    // The stock, bottom first: the last card is its top.
    Lay& stock(std::string_view cards)
    {
        // The last listed card becomes the separate top and the rest stay in the list; "5H 9C"
        // gives top 9C over a stock of {5H}, so 9C is dealt first.
        t.stock.stock = CardsFromText(cards);
        t.stock.top = NoCard;
        if (!t.stock.stock.empty()) {
            t.stock.top = t.stock.stock.back();
            t.stock.stock.pop_back();
        }
        return *this;
    }
    Lay& waste(std::string_view cards)
    {
        // Listed bottom first: the last card is the waste top, the one selected, played and sent.
        t.stock.waste = CardsFromText(cards);
        return *this;
    }
    Lay& reserve(std::string_view cards)
    {
        // The last card listed is the next one to be turned up, as "7C 5D" turning up 5D shows.
        t.reserve.cards = CardsFromText(cards);
        return *this;
    }
    Lay& up(std::string_view card)
    {
        // The single face-up reserve card; NoCard when none lies up.
        t.reserveUp = CardFromText(card);
        return *this;
    }
    Lay& col(int column, std::string_view cards)
    {
        // Listed from row 0 down, so the last card is the playable one and a click's row addresses
        // a card by its index.
        t.columns[column] = CardsFromText(cards);
        return *this;
    }
    Lay& found(std::string_view tops)
    {
        // Reads up to four whitespace-separated words into foundations 0 to 3 in order; "--"
        // leaves a foundation empty, and words past the fourth are ignored.
        std::istringstream in{std::string(tops)};
        std::string w;
        for (int i = 0; i < 4 && in >> w; ++i)
            t.foundations.top[i] = w == "--" ? NoCard : CardFromText(w);
        return *this;
    }
    Lay& sel(int selection)
    {
        // Either a tableau position code (column * K + row) or one of the source constants such as
        // R::WasteSource or R::NoSource.
        t.selection = selection;
        return *this;
    }
    // The implicit conversion lets a Lay chain stand wherever a CanfieldTable is expected, in case
    // initialisers and in CanfieldRules constructors alike.
    operator CanfieldTable() const { return t; }
};

// One onCard call; the event defaults to a plain Click.
struct Call {
    int pile;
    int posCode;
    int event = Click;
};

// Replays the calls in order on the same rules and effects, so a selection made by one call is
// still in force for the next.
void Play(CanfieldRules& rules, RecordingEffects& fx, const std::vector<Call>& calls)
{
    for (const Call& c : calls)
        rules.onCard(c.pile, c.posCode, c.event, fx);
}

std::vector<int> ScrambledDeck()
{
    std::vector<int> deck(52);
    // Since 7 and 52 share no factor, i * 7 + 3 mod 52 hits each of 0 to 51 exactly once: deck[0]
    // is 3, deck[1] is 10, deck[51] is 360 % 52 = 48.
    for (int i = 0; i < 52; ++i)
        deck[i] = (i * 7 + 3) % 52;
    return deck;
}

} // namespace

TEST(CanfieldDeal, OneCardPerColumnTwelveToTheReserveAndTheRestToTheStock)
{
    const std::vector<int> deck = ScrambledDeck();
    RecordingEffects fx;
    CanfieldRules rules;
    rules.deal(deck, fx);
    const CanfieldTable& t = rules.table();

    // The deal takes cards from the back of the deck: column c gets deck[51 - c], so the columns
    // hold deck[51] down to deck[48].
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t.columns[c], std::vector<int>{deck[51 - c]}) << "column " << c;
    // reserve list[k] = deck[47 - k]; the reserve down is the last of them, deck[36].
    ASSERT_EQ(t.reserve.count(), 12);
    // Twelve reserve cards deck[47] down to deck[36]; with 4 in the columns and 36 in the stock
    // that accounts for all 52.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(t.reserve.cards[k], deck[47 - k]) << "reserve " << k;
    EXPECT_EQ(t.reserve.next(), deck[36]);
    EXPECT_EQ(t.reserveUp, NoCard);
    // 36 cards in the stock, deck[35] on top.
    EXPECT_EQ(t.stock.top, deck[35]);
    // The stock list holds deck[0] to deck[34] under the top deck[35]; 35 listed plus the top
    // gives a stockCount of 36.
    EXPECT_EQ(t.stock.stock, std::vector<int>(deck.begin(), deck.begin() + 35));
    EXPECT_EQ(t.stock.stockCount(), 36);
    EXPECT_TRUE(t.stock.waste.empty());
    // A fresh deal starts with empty foundations, a zero score, no sounds and no snapshot to back
    // up to.
    EXPECT_EQ(t.foundations, Foundations());
    EXPECT_FALSE(t.reserveExhausted());
    EXPECT_EQ(rules.score(), 0);
    EXPECT_TRUE(fx.sounds.empty());
    EXPECT_EQ(fx.backUps, 0);
}

TEST(CanfieldStock, TwelveClicksDealTheStockAndTheRedealMarkTurnsTheWasteOver)
{
    const std::vector<int> deck = ScrambledDeck();
    RecordingEffects fx;
    CanfieldRules rules;
    rules.deal(deck, fx);

    // 36 stock cards dealt three at a time take exactly twelve clicks, each of which must find the
    // stock not yet exhausted.
    for (int click = 1; click <= 12; ++click) {
        fx.clear();
        ASSERT_FALSE(rules.table().stock.exhausted()) << "click " << click;
        rules.onCard(Stock, R::StockCode, Click, fx);
        EXPECT_EQ(fx.sounds, Sounds(3, "one_move.wav")) << "click " << click;
        EXPECT_EQ(fx.backUps, 1) << "one snapshot per click, before the first card";
        // Each click puts deck[k], deck[k-1], deck[k-2] on the waste, the last on top.
        const int k = 35 - 3 * (click - 1);
        EXPECT_EQ(rules.table().stock.waste.back(), deck[k - 2]) << "click " << click;
        // The waste grows by three per click and holds all 36 cards after the twelfth.
        EXPECT_EQ(rules.table().stock.waste.size(), size_t(3 * click));
    }
    EXPECT_TRUE(rules.table().stock.exhausted());
    EXPECT_EQ(rules.table().stock.stockCount(), 0);

    fx.clear();
    // Once the stock is exhausted the stock pile answers the redeal code, which turns the whole
    // waste back into the stock.
    rules.onCard(Stock, R::RedealCode, Click, fx);
    EXPECT_TRUE(fx.sounds.empty()) << "a redeal is silent";
    EXPECT_EQ(fx.backUps, 1);
    EXPECT_TRUE(rules.table().stock.waste.empty());
    // Turning the waste over restores the original order, so the card that was dealt first is back
    // on top.
    EXPECT_EQ(rules.table().stock.top, deck[35]) << "the first card dealt comes up first";
    EXPECT_EQ(rules.table().stock.stockCount(), 36);

    // Dealt again, in the same order as the first time.
    rules.onCard(Stock, R::StockCode, Click, fx);
    // The waste is listed bottom first, so deck[35], dealt first, lies at the bottom again.
    EXPECT_EQ(rules.table().stock.waste, (std::vector<int>{deck[35], deck[34], deck[33]}));
}

TEST(CanfieldStock, ShortDealsAndAnEmptyWaste)
{
    struct Case {
        const char* name;
        CanfieldTable position;
        int posCode;
        std::vector<int> waste; // after the click
        bool exhausted;
        int sounds;
        int backUps;
    };
    // Stock "5H 9C" has top 9C: the click deals 9C then 5H onto 2D with two sounds and one
    // snapshot and leaves the stock exhausted; a redeal with nothing on the waste does nothing and
    // takes no snapshot.
    const std::vector<Case> cases = {
        {"two cards left: both dealt, then the redeal mark", Lay().stock("5H 9C").waste("2D"),
         R::StockCode, CardsFromText("2D 9C 5H"), true, 2, 1},
        {"redeal mark over an empty waste: nothing", Lay(), R::RedealCode, {}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(Stock, c.posCode, Click, fx);
        EXPECT_EQ(rules.table().stock.waste, c.waste) << rules.dump();
        EXPECT_EQ(rules.table().stock.exhausted(), c.exhausted);
        EXPECT_EQ(fx.sounds.size(), c.sounds);
        EXPECT_EQ(fx.backUps, c.backUps);
    }
}

TEST(CanfieldStock, DealingOrRedealingUnselectsTheWasteButNotAColumn)
{
    for (int posCode : {R::StockCode, R::RedealCode}) {
        // Each code gets a position where the click does something: a stock with cards to deal, or
        // a waste with cards to turn over.
        CanfieldTable position = posCode == R::StockCode ? Lay().stock("2C 3C").waste("4D")
                                                         : Lay().waste("4D 5S");
        // Selection 0 is row 0 of column 0, the KH laid just below, so it names a real column
        // card.
        for (int selection : {int(R::WasteSource), 0}) {
            position.selection = selection;
            position.columns[0] = CardsFromText("KH");
            CanfieldRules rules(position);
            RecordingEffects fx;
            rules.onCard(Stock, posCode, Click, fx);
            // Dealing or redealing changes the waste top, so a waste selection is dropped while a
            // column selection is kept.
            EXPECT_EQ(rules.table().selection, selection == 0 ? 0 : R::NoSource)
                << "pos " << posCode << " selection " << selection;
        }
    }
}

TEST(CanfieldReserve, TurningUpAndTheLastCard)
{
    CanfieldRules rules(Lay().reserve("7C 5D").col(0, "KH"));
    RecordingEffects fx;
    // The click turns up the last listed card, 5D, leaving 7C face down, with a snapshot but no
    // sound.
    rules.onCard(ReserveDown, R::ReserveCode, Click, fx);
    EXPECT_EQ(rules.table().reserveUp, CardFromText("5D"));
    EXPECT_EQ(rules.table().reserve.cards, CardsFromText("7C"));
    EXPECT_TRUE(fx.sounds.empty());
    EXPECT_EQ(fx.backUps, 1);

    // While a reserve card lies face up the reserve down does not answer.
    const CanfieldTable before = rules.table();
    // With 5D still face up the reserve down ignores the click and the whole table is unchanged.
    rules.onCard(ReserveDown, R::ReserveCode, Click, fx);
    EXPECT_EQ(rules.table(), before);

    // The last card comes up with the stop sound.
    rules = CanfieldRules(Lay().reserve("7C").col(0, "KH"));
    fx.clear();
    rules.onCard(ReserveDown, R::ReserveCode, Click, fx);
    EXPECT_EQ(rules.table().reserveUp, CardFromText("7C"));
    EXPECT_TRUE(rules.table().reserve.empty());
    EXPECT_EQ(fx.sounds, Sounds({"sstop.wav"}));
    // reserveExhausted needs both an empty face-down reserve and no card face up, which is why the
    // empty reserve below reads true.
    EXPECT_FALSE(rules.table().reserveExhausted()) << "its last card still lies face up";

    // An empty reserve reads nothing.
    fx.clear();
    CanfieldRules empty(Lay().col(0, "KH"));
    empty.onCard(ReserveDown, R::ReserveCode, Click, fx);
    EXPECT_EQ(empty.table().reserveUp, NoCard);
    EXPECT_TRUE(fx.sounds.empty());
    EXPECT_EQ(fx.backUps, 0);
    EXPECT_TRUE(empty.table().reserveExhausted());
}

TEST(CanfieldReserve, TheReserveUpIsSelectedUnselectedAndSentUp)
{
    struct Case {
        const char* name;
        int selection;
        int event;
        int selectionAfter;
        Sounds sounds;
        bool sent;
    };
    // Click and right click behave alike; a double click sends the reserve up whether or not it is
    // selected and leaves the selection as it was, but nothing happens while another source is
    // selected.
    const std::vector<Case> cases = {
        {"click selects", R::NoSource, Click, R::ReserveUpSource, {"select.wav"}, false},
        {"right click selects", R::NoSource, RightClick, R::ReserveUpSource, {"select.wav"},
         false},
        {"click on it unselects", R::ReserveUpSource, Click, R::NoSource, {"unselect.wav"}, false},
        {"another card selected: nothing", 0, Click, 0, {}, false},
        {"double click sends it up", R::NoSource, DoubleClick, R::NoSource, {}, true},
        {"double click when selected sends it up", R::ReserveUpSource, DoubleClick,
         R::ReserveUpSource, {}, true},
        {"double click with another card selected: nothing", 0, DoubleClick, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules rules(Lay().reserve("2S").up("AH").col(0, "9C").sel(c.selection));
        RecordingEffects fx;
        rules.onCard(ReserveUp, R::ReserveCode, c.event, fx);
        EXPECT_EQ(rules.table().selection, c.selectionAfter);
        EXPECT_EQ(fx.sounds, c.sounds);
        // A send is only recorded in fx.sends as the reserve up's spot; the test checks the
        // request, not the card's arrival.
        const std::vector<CardSpot> sent = {{ReserveUp, R::ReserveCode}};
        EXPECT_EQ(fx.sends, c.sent ? sent : std::vector<CardSpot>());
    }
}

TEST(CanfieldWaste, SelectionAndDoubleClicks)
{
    struct Case {
        const char* name;
        CanfieldTable position;
        int event;
        int selectionAfter;
        Sounds sounds;
        bool sent;
    };
    // With a column card selected, a click on the waste neither moves that card there nor selects
    // the waste, so selection 0 survives.
    const std::vector<Case> cases = {
        {"click selects the top", Lay().waste("3C 4D"), Click, R::WasteSource, {"select.wav"},
         false},
        {"click on the selected top unselects", Lay().waste("4D").sel(R::WasteSource), Click,
         R::NoSource, {"unselect.wav"}, false},
        {"the waste is never a target", Lay().waste("4D").col(0, "3S").sel(0), Click, 0, {},
         false},
        {"an empty waste does nothing", Lay(), Click, R::NoSource, {}, false},
        {"double click sends the top up", Lay().waste("AD"), DoubleClick, R::NoSource, {}, true},
        {"double click with another card selected: nothing",
         Lay().waste("AD").col(0, "3S").sel(0), DoubleClick, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(Waste, R::WasteCode, c.event, fx);
        EXPECT_EQ(rules.table().selection, c.selectionAfter);
        EXPECT_EQ(fx.sounds, c.sounds);
        // Only the number of sends is checked here, one or none.
        EXPECT_EQ(fx.sends.size(), c.sent ? 1u : 0u);
    }
}

TEST(CanfieldTableau, MovesOntoCardsGoWholeColumnsOrSingleCards)
{
    struct Case {
        const char* name;
        CanfieldTable position;
        int target; // the slot clicked
        bool moves;
        std::array<std::vector<int>, 4> columns; // after the click
        int moved = 0; // "one_move.wav" once per card
    };
    // Selecting 7C, the last of column 0, moves the whole column because its head 9S fits the red
    // Ten, with one sound per card; against 8D the head does not fit and 7C alone is not moved; a
    // click on row 0 of column 2 aims at its last card 6H.
    const std::vector<Case> cases = {
        {"a whole column 9S 8H 7C onto a red Ten",
         Lay().col(0, "9S 8H 7C").col(1, "TD").sel(2), K, true,
         {{{}, CardsFromText("TD 9S 8H 7C"), {}, {}}}, 3},
        {"its last card alone does not go onto another red Eight",
         Lay().col(0, "9S 8H 7C").col(1, "8D").sel(2), K, false,
         {{CardsFromText("9S 8H 7C"), CardsFromText("8D"), {}, {}}}},
        {"a click anywhere in the target column aims at its last card",
         Lay().col(0, "5C").col(2, "7S 6H").sel(0), 2 * K, true,
         {{{}, {}, CardsFromText("7S 6H 5C"), {}}}, 1},
        {"same colour refused", Lay().col(0, "5D").col(1, "6H").sel(0), K, false,
         {{CardsFromText("5D"), CardsFromText("6H"), {}, {}}}},
        {"the waste top alone", Lay().waste("2C 8C").col(3, "9H").sel(R::WasteSource), 3 * K,
         true, {{{}, {}, {}, CardsFromText("9H 8C")}}, 1},
        {"the reserve up alone", Lay().reserve("AC").up("QS").col(1, "KD").sel(R::ReserveUpSource),
         K, true, {{{}, CardsFromText("KD QS"), {}, {}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(Tableau, c.target, Click, fx);
        EXPECT_EQ(rules.table().columns, c.columns) << rules.dump();
        EXPECT_EQ(fx.sounds, Sounds(c.moved, "one_move.wav"));
        EXPECT_EQ(fx.backUps, c.moves ? 1 : 0);
        // A refused move leaves the selection in place so the player can try another target.
        EXPECT_EQ(rules.table().selection, c.moves ? R::NoSource : c.position.selection)
            << "a refused move keeps the selection";
        // The waste source gives up only its top 8C, leaving 2C behind.
        if (c.moves && c.position.selection == R::WasteSource) {
            EXPECT_EQ(rules.table().stock.waste, CardsFromText("2C"));
        }
        if (c.moves && c.position.selection == R::ReserveUpSource) {
            EXPECT_EQ(rules.table().reserveUp, NoCard);
        }
    }
}

TEST(CanfieldTableau, EmptyColumnsTakeTheReserveUpThenOnlyKingsFromTheWaste)
{
    struct Case {
        const char* name;
        CanfieldTable position;
        bool moves;
        std::vector<int> column3; // the empty column after the click
    };
    // While any reserve card remains, face down or face up, an empty column takes only the reserve
    // up, of any rank; once the reserve is exhausted it takes only a King from the waste, and a
    // column card never moves into the gap.
    const std::vector<Case> cases = {
        {"reserve up of any rank while the reserve lasts",
         Lay().reserve("4C").up("6D").sel(R::ReserveUpSource), true, CardsFromText("6D")},
        {"its last card too", Lay().up("2H").sel(R::ReserveUpSource), true, CardsFromText("2H")},
        {"a King from the waste waits while reserve cards remain",
         Lay().reserve("4C").waste("KS").sel(R::WasteSource), false, {}},
        {"even while only the turned-up card remains",
         Lay().up("3C").waste("KS").sel(R::WasteSource), false, {}},
        {"a column never moves into a gap while the reserve lasts",
         Lay().reserve("4C").col(0, "KS").sel(0), false, {}},
        {"reserve exhausted: a King from the waste", Lay().waste("5H KS").sel(R::WasteSource), true,
         CardsFromText("KS")},
        {"reserve exhausted: no other card from the waste", Lay().waste("KS QH").sel(R::WasteSource),
         false, {}},
        {"reserve exhausted: a lone King stays where it is", Lay().col(0, "KD").sel(0), false,
         {}},
        {"reserve exhausted: nor does a column headed by a King", Lay().col(0, "KD QC").sel(1),
         false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldTable position = c.position;
        // Column 1 holds a 9C so the table is not bare; the empty column 3 is the target in every
        // case.
        position.columns[1] = CardsFromText("9C"); // one column in the way
        CanfieldRules rules(position);
        RecordingEffects fx;
        // 3 * K is row 0 of the empty column 3.
        rules.onCard(Tableau, 3 * K, Click, fx);
        EXPECT_EQ(rules.table().columns[3], c.column3) << rules.dump();
        if (c.moves) {
            EXPECT_EQ(fx.sounds, Sounds({"one_move.wav"}));
            EXPECT_EQ(fx.backUps, 1);
            EXPECT_EQ(rules.table().selection, R::NoSource);
        } else {
            // A refused move compares the whole table, selection included, against the laid
            // position.
            EXPECT_EQ(rules.table(), position) << "nothing changes, the selection stays";
            EXPECT_TRUE(fx.sounds.empty());
            EXPECT_EQ(fx.backUps, 0);
        }
    }
    // The waste's King leaves the waste: the card lies in one place only.
    CanfieldRules rules(Lay().waste("5H KS").sel(R::WasteSource));
    RecordingEffects fx;
    // With no reserve left, the waste's KS fills the empty column 2, and 5H becomes the waste top.
    rules.onCard(Tableau, 2 * K, Click, fx);
    EXPECT_EQ(rules.table().stock.waste, CardsFromText("5H"));
    // The last waste card leaving shows the empty waste.
    CanfieldRules lastOne(Lay().waste("KS").sel(R::WasteSource));
    lastOne.onCard(Tableau, 2 * K, Click, fx);
    EXPECT_TRUE(lastOne.table().stock.waste.empty());
    EXPECT_EQ(lastOne.table().columns[2], CardsFromText("KS"));
}

TEST(CanfieldTableau, SelectingUnselectingAndDoubleClicks)
{
    struct Case {
        const char* name;
        CanfieldTable position;
        int slot;
        int event;
        int selectionAfter;
        Sounds sounds;
        std::vector<CardSpot> sends;
    };
    // A click on row 0 of column 1, holding 9S 8H, selects row 1, K + 1, its last card; a double
    // click records a send of that last card's spot.
    const std::vector<Case> cases = {
        {"click on row 0 selects the last card", Lay().col(1, "9S 8H"), K, Click, K + 1,
         {"select.wav"}, {}},
        {"right click acts like a click", Lay().col(1, "9S 8H"), K, RightClick, K + 1,
         {"select.wav"}, {}},
        {"click on the selected column unselects", Lay().col(1, "9S 8H").sel(K + 1), K, Click,
         R::NoSource, {"unselect.wav"}, {}},
        {"an empty column selects nothing", Lay(), 2 * K, Click, R::NoSource, {}, {}},
        {"double click sends the last card", Lay().col(1, "9S AH"), K, DoubleClick, R::NoSource,
         {}, {{Tableau, K + 1}}},
        {"double click with another card selected: nothing",
         Lay().col(1, "9S AH").waste("4C").sel(R::WasteSource), K, DoubleClick, R::WasteSource, {},
         {}},
        {"double click on an empty column: nothing", Lay(), 2 * K, DoubleClick, R::NoSource, {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(Tableau, c.slot, c.event, fx);
        EXPECT_EQ(rules.table().selection, c.selectionAfter);
        EXPECT_EQ(fx.sounds, c.sounds);
        EXPECT_EQ(fx.sends, c.sends);
    }
}

TEST(CanfieldFoundations, EachSourceGivesUpItsCard)
{
    struct Case {
        const char* name;
        CanfieldTable position;
        int foundation;
        bool moves;
    };
    // The foundation index is the position code; a card goes up only as the Ace on an empty
    // foundation or as the next rank of the same suit, whichever source holds it.
    const std::vector<Case> cases = {
        {"an Ace from a column onto an empty foundation", Lay().col(2, "7D AS").sel(2 * K + 1), 1,
         true},
        {"a card that skips a rank", Lay().waste("9C 3H").found("AH -- -- --")
                                         .sel(R::WasteSource), 0, false},
        {"the next card of the suit from the waste", Lay().waste("9C 3H").found("2H -- -- --")
                                                        .sel(R::WasteSource), 0, true},
        {"the reserve up", Lay().reserve("5C").up("2D").found("-- AD -- --")
                              .sel(R::ReserveUpSource), 1, true},
        {"a Two on an empty foundation", Lay().col(0, "2S").sel(0), 2, false},
        {"another suit", Lay().col(0, "2S").found("AC -- -- --").sel(0), 0, false},
        {"nothing selected", Lay().col(0, "AS"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(Foundation, c.foundation, Click, fx);
        if (!c.moves) {
            EXPECT_EQ(rules.table(), CanfieldTable(c.position));
            EXPECT_TRUE(fx.sounds.empty());
            continue;
        }
        EXPECT_EQ(fx.sounds, Sounds({"oneplus.wav"}));
        EXPECT_EQ(fx.backUps, 1);
        // Each card sent up raises the score one above the count the foundations held before the
        // move.
        EXPECT_EQ(rules.score(), CanfieldTable(c.position).foundations.cardCount() + 1);
        EXPECT_EQ(rules.table().selection, R::NoSource);
        // The card left its place: counting every card on the table gives the same total.
        const CanfieldTable& a = rules.table();
        const CanfieldTable& b = c.position;
        // Counts the waste, reserve, reserve up and columns but neither the stock nor the
        // foundations, so a card sent up lowers the total by exactly one.
        const auto cardsOnTable = [](const CanfieldTable& t) {
            size_t n = t.stock.waste.size() + t.reserve.cards.size()
                       + (t.reserveUp == NoCard ? 0 : 1);
            for (const auto& col : t.columns)
                n += col.size();
            return n;
        };
        EXPECT_EQ(cardsOnTable(a) + 1, cardsOnTable(b)) << rules.dump();
    }
    // A Programmatic move takes no snapshot.
    CanfieldRules rules(Lay().col(0, "AS").sel(0));
    RecordingEffects fx;
    // A Programmatic event still plays the card and scores it, but takes no snapshot.
    rules.onCard(Foundation, 0, Programmatic, fx);
    EXPECT_EQ(rules.score(), 1);
    EXPECT_EQ(fx.backUps, 0);
}

TEST(CanfieldAutoPlay, TurnsTheReserveUpAndFindsCandidatesInOrder)
{
    // Nothing face up on the reserve: the pass turns the next card, silently, without a
    // snapshot; with a card up it leaves the reserve alone.
    CanfieldRules rules(Lay().reserve("4C AD").col(0, "9S"));
    RecordingEffects fx;
    // AD is turned up without sound or snapshot, and the call reports that it turned a card.
    EXPECT_TRUE(rules.autoPlayPrepare(fx));
    EXPECT_EQ(rules.table().reserveUp, CardFromText("AD"));
    EXPECT_EQ(fx.backUps, 0);
    EXPECT_TRUE(fx.sounds.empty());
    // With AD face up the second call turns nothing and reports so, leaving 4C face down.
    EXPECT_FALSE(rules.autoPlayPrepare(fx));
    EXPECT_EQ(rules.table().reserve.cards, CardsFromText("4C"));

    struct Case {
        const char* name;
        CanfieldTable position;
        std::optional<CardSpot> columns;
        std::optional<CardSpot> reserve;
    };
    // Candidate 0 searches the columns in slot order, so column 1 comes before column 3; candidate
    // 1 is the reserve up; a Two goes once its Ace is up; with foundations 3H 2C 3D 3S the 3C goes
    // but the 4H waits; the waste is never offered.
    const std::vector<Case> cases = {
        {"the first column in slot order", Lay().col(1, "9S AH").col(3, "AC").up("AD"),
         CardSpot{Tableau, K + 1}, CardSpot{ReserveUp, R::ReserveCode}},
        {"a Two once its Ace is up", Lay().col(2, "2H").found("AH -- -- --"),
         CardSpot{Tableau, 2 * K}, std::nullopt},
        {"a Three waits for every foundation", Lay().col(0, "3H").up("3C")
                                                  .found("2H AC -- --"), std::nullopt,
         std::nullopt},
        {"under the limit of the lowest foundation", Lay().col(0, "4H").up("3C")
                                                         .found("3H 2C 3D 3S"), std::nullopt,
         CardSpot{ReserveUp, R::ReserveCode}},
        {"the waste is never played", Lay().waste("AS"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules r(c.position);
        // The limit is computed once from the position and shared by both candidate searches.
        const int limit = r.autoPlayLimit();
        EXPECT_EQ(r.autoPlayCandidate(0, limit), c.columns);
        EXPECT_EQ(r.autoPlayCandidate(1, limit), c.reserve);
    }
}

TEST(CanfieldBackUp, TheSnapshotIsTakenBeforeEachKindOfMove)
{
    // Each player's move asks for its snapshot before it changes anything: the position seen
    // at that moment is the position before the move.
    struct Case {
        const char* name;
        CanfieldTable position;
        std::vector<Call> calls; // the last call is the move
    };
    // Every call but the last sets up a selection, so the final call is a single move of its kind.
    const std::vector<Case> cases = {
        {"dealing three", Lay().stock("2C 3C 4C 5C").reserve("7H"), {{Stock, R::StockCode}}},
        {"a redeal", Lay().waste("2C 3C"), {{Stock, R::RedealCode}}},
        {"turning the reserve up", Lay().reserve("7H 8H"), {{ReserveDown, R::ReserveCode}}},
        {"a column onto a column", Lay().col(0, "9S 8H").col(1, "TD"), {{Tableau, 0}, {Tableau, K}}},
        {"the waste onto a column", Lay().waste("8C").col(1, "9H"), {{Waste, R::WasteCode},
                                                                     {Tableau, K}}},
        {"the reserve up into a gap", Lay().reserve("2D").up("6S"), {{ReserveUp, R::ReserveCode},
                                                                     {Tableau, 0}}},
        {"a card onto a foundation", Lay().col(0, "AS"), {{Tableau, 0}, {Foundation, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanfieldRules rules(c.position);
        RecordingEffects fx;
        std::vector<CanfieldTable> seen;
        // The hook records the table at the moment the snapshot is requested, which shows whether
        // it comes before or after the change.
        fx.onBackUp = [&] { seen.push_back(rules.table()); };
        std::vector<Call> calls = c.calls;
        // The move is split from the setup calls so that the position compared is the one after
        // selecting and before moving.
        const Call move = calls.back();
        calls.pop_back();
        Play(rules, fx, calls);
        CanfieldTable before = rules.table();
        rules.onCard(move.pile, move.posCode, move.event, fx);
        ASSERT_EQ(seen.size(), 1u);
        // Exactly one snapshot, equal to the table just before the move, selection included.
        EXPECT_EQ(seen[0], before);
        EXPECT_NE(rules.table(), before) << "the move changed the table";
    }
}
