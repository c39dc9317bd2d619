// Klondike's rules on laid positions: the deal, every kind of move, the stock cycle, double
// clicks and AutoPlay's choices.

#include "games/klondike/KlondikeRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

// Readable failures: positions print as their dump.
void PrintTo(const KlondikeRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }
// Wrapping the table in a KlondikeRules reuses the rules' dump, so a failing table comparison
// prints the same layout as a failing rules comparison.
void PrintTo(const KlondikeTable& table, std::ostream* os) { PrintTo(KlondikeRules(table), os); }
void PrintTo(const CardSpot& spot, std::ostream* os)
{
    *os << "{pile " << spot.pile << ", pos " << spot.posCode << "}";
}

namespace {

using Sounds = QStringList;
// Tableau position codes are column * K + row: K + 1 is column 1's second card, 3 * K + 1 column
// 3's second card, and 2 * K the first slot of column 2.
constexpr int K = KlondikeColumnRows;

// "[2C] 9D 8S": a column from row 0 down; bracketed cards lie face down.
std::vector<KlondikeCard> Col(std::string_view text)
{
    std::vector<KlondikeCard> cards;
    std::istringstream in{std::string(text)};
    std::string w;
    while (in >> w) {
        // A leading bracket marks a hidden card; substr(1, 2) keeps the two characters between the
        // brackets, so "[AC]" reads as the Ace of clubs face down, and every other word is taken
        // whole as a face-up card.
        const bool down = w.front() == '[';
        cards.push_back({CardFromText(down ? w.substr(1, 2) : w), !down});
    }
    return cards;
}

// "AH -- -- --": the foundations' top cards.
Foundations Found(std::string_view text)
{
    Foundations f;
    std::istringstream in{std::string(text)};
    std::string w;
    // At most four words are read; "--" leaves that foundation as NoCard, words past the fourth
    // are ignored, and if fewer than four are given the rest keep Foundations' default tops.
    for (int i = 0; i < 4 && in >> w; ++i)
        f.top[i] = w == "--" ? NoCard : CardFromText(w);
    return f;
}

// Lays a position: Lay().waste("2C 6H").col(0, "[AC] 7S").found("AH -- -- --").sel(3)
struct Lay {
    // Starts as a default KlondikeTable; each setter replaces its whole part, so calling the same
    // setter twice keeps only the second value.
    KlondikeTable t;
    Lay& waste(std::string_view cards)
    {
        t.talon.waste = CardsFromText(cards);
        return *this;
    }
    Lay& col(int column, std::string_view cards)
    {
        t.columns[column] = Col(cards);
        return *this;
    }
    Lay& found(std::string_view tops)
    {
        t.foundations = Found(tops);
        return *this;
    }
    Lay& sel(int selection)
    {
        t.selection = selection;
        return *this;
    }
    // The implicit conversion lets a Lay chain stand wherever a KlondikeTable is expected, as in
    // the before and after fields of the case tables.
    operator KlondikeTable() const { return t; }
};

// One onCard call; event defaults to Click, so a brace pair {pile, posCode} is a plain click.
struct Call {
    int pile;
    int posCode;
    int event = Click;
};

// Calls are made in order on one effects recorder, so sounds, BackUps and sends add up across the
// whole sequence.
void Play(KlondikeRules& rules, RecordingEffects& fx, const std::vector<Call>& calls)
{
    for (const Call& c : calls)
        rules.onCard(c.pile, c.posCode, c.event, fx);
}

constexpr int Stock = KlondikeRules::StockPile;
constexpr int Waste = KlondikeRules::WastePile;
constexpr int Tableau = KlondikeRules::TableauPile;
constexpr int Foundation = KlondikeRules::FoundationPile;

// A permutation, so that no card's place coincides with its id by accident.
std::vector<int> ScrambledDeck()
{
    // 7 and 52 share no factor, so i * 7 + 3 hits every value once; deck[i] == i would need 6i +
    // 3, an odd number, to be a multiple of 52, so no card lies at its own index. For example
    // deck[0] is 3 and deck[7] is 0.
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = (i * 7 + 3) % 52;
    return deck;
}

} // namespace

TEST(KlondikeDeal, ColumnsTakeTheEndOfTheDeckAndTheRestIsTheStock)
{
    const std::vector<int> deck = ScrambledDeck();
    RecordingEffects fx;
    KlondikeRules rules;
    rules.deal(deck, fx);
    const KlondikeTable& t = rules.table();

    // Column c, row r takes deck[--counter] in column order: column 0 gets deck[51], column 1
    // deck[50] and deck[49], and so on; only the last card of each column lies face up.
    int counter = 52;
    // Columns are filled one after another, not row by row across columns, which is why column c's
    // rows take consecutive deck entries counting down.
    for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(t.columns[c].size(), size_t(c + 1)) << rules.dump();
        for (int r = 0; r <= c; ++r) {
            --counter;
            EXPECT_EQ(t.columns[c][r].card, deck[counter]) << "column " << c << " row " << r;
            EXPECT_EQ(t.columns[c][r].faceUp, r == c) << "column " << c << " row " << r;
        }
    }
    // Column 0 takes the first card dealt, deck[51]; column 6's last card is the 28th dealt, so 52
    // - 28 gives deck[24].
    EXPECT_EQ(t.columns[0][0].card, deck[51]);
    EXPECT_EQ(t.columns[6][6].card, deck[24]);
    // 24 cards remain: the top is deck[23], the 23 others lie under it in deck order.
    EXPECT_EQ(t.talon.top, deck[23]);
    // The stock vector holds deck[0] to deck[22] in deck order, while its top card is kept apart
    // in talon.top; the next card dealt after the top is the vector's last entry.
    EXPECT_EQ(t.talon.stock, std::vector<int>(deck.begin(), deck.begin() + 23));
    EXPECT_TRUE(t.talon.waste.empty());
    EXPECT_EQ(t.foundations, Foundations());
    EXPECT_FALSE(rules.hasSelection());
    // Score counts foundation cards, so it starts at zero with every foundation empty.
    EXPECT_EQ(rules.score(), 0);
    // Dealing plays no sound and takes no BackUp, so a freshly dealt game has nothing to take
    // back.
    EXPECT_TRUE(fx.sounds.empty());
    EXPECT_EQ(fx.backUps, 0);
}

TEST(KlondikeStock, EightClicksEmptyTheStockAndTheNinthTurnsTheWasteOver)
{
    const std::vector<int> deck = ScrambledDeck();
    RecordingEffects fx;
    KlondikeRules rules;
    rules.deal(deck, fx);

    // After the deal 24 cards remain, three per click, so eight clicks empty the stock and the
    // waste grows by three each time.
    for (int click = 1; click <= 8; ++click) {
        Play(rules, fx, {{Stock, KlondikeRules::StockCode}});
        EXPECT_EQ(rules.table().talon.waste.size(), size_t(3 * click));
    }
    // The cards went to the waste in the order the stock gave them: deck[23] first.
    std::vector<int> expectedWaste;
    // The waste lists cards in the order they were dealt: the stock top deck[23] first, then
    // deck[22] and down to deck[0].
    for (int i = 23; i >= 0; --i)
        expectedWaste.push_back(deck[i]);
    EXPECT_EQ(rules.table().talon.waste, expectedWaste);
    EXPECT_EQ(rules.table().talon.top, NoCard);
    EXPECT_TRUE(rules.table().talon.stock.empty());
    // One one_move.wav per card moved, 24 in all, but only one BackUp per click, 8 in all.
    EXPECT_EQ(fx.sounds, Sounds(24, "one_move.wav"));
    EXPECT_EQ(fx.backUps, 8);

    fx.clear();
    Play(rules, fx, {{Stock, KlondikeRules::RedealCode}});
    EXPECT_TRUE(rules.table().talon.waste.empty());
    // Turning the waste over puts deck[23] back on top and the other 23 under it, so the stock is
    // rebuilt exactly as dealt.
    EXPECT_EQ(rules.table().talon.top, deck[23]) << "the waste's first card comes up first";
    EXPECT_EQ(rules.table().talon.stock.size(), 23u);
    EXPECT_TRUE(fx.sounds.empty()) << "a redeal is silent";
    EXPECT_EQ(fx.backUps, 1);

    // The second round deals the same cards in the same order.
    Play(rules, fx, {{Stock, KlondikeRules::StockCode}});
    // The first click of the second round gives deck[23], deck[22], deck[21] again, the same as
    // the first round.
    EXPECT_EQ(rules.table().talon.waste, std::vector<int>({deck[23], deck[22], deck[21]}));
}

TEST(KlondikeStock, TheLastCardsDealtLeaveTheRedealMarkAndNothingElse)
{
    // stock top plus the cards under it; one click deals up to three.
    struct Case {
        const char* top;
        const char* under;
        const char* waste;        // after one click
        int stockTop;             // after one click
        std::vector<int> stock;   // after one click
    };
    // Cards come off the back of the stock vector after the top: with top QH over "5C 2D JS" the
    // click deals QH, JS, 2D, and 5C becomes the new top with an empty vector behind it; add 9S at
    // the front and it is left as the only stock entry.
    const Case cases[] = {
        {"QH", "", "QH", NoCard, {}},
        {"QH", "JS", "QH JS", NoCard, {}},
        {"QH", "2D JS", "QH JS 2D", NoCard, {}},
        {"QH", "5C 2D JS", "QH JS 2D", CardFromText("5C"), {}},
        {"QH", "9S 5C 2D JS", "QH JS 2D", CardFromText("5C"), {CardFromText("9S")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " over " + c.under);
        KlondikeTable table;
        table.talon.top = CardFromText(c.top);
        table.talon.stock = CardsFromText(c.under);
        KlondikeRules rules(table);
        RecordingEffects fx;
        Play(rules, fx, {{Stock, KlondikeRules::StockCode}});
        EXPECT_EQ(rules.table().talon.waste, CardsFromText(c.waste));
        EXPECT_EQ(rules.table().talon.top, c.stockTop);
        EXPECT_EQ(rules.table().talon.stock, c.stock);
        // The sound count follows the number of cards dealt, from one to three.
        EXPECT_EQ(fx.sounds, Sounds(rules.table().talon.waste.size(), "one_move.wav"));
    }
}

TEST(KlondikeStock, RedealNeedsAWasteAndDropsOnlyAWasteSelection)
{
    RecordingEffects fx;
    KlondikeRules empty;
    // A redeal with no waste changes nothing: the rules still equal a fresh KlondikeRules and no
    // BackUp is taken.
    Play(empty, fx, {{Stock, KlondikeRules::RedealCode}});
    EXPECT_EQ(empty, KlondikeRules()) << "nothing to turn over";
    EXPECT_EQ(fx.backUps, 0);

    KlondikeTable table;
    table.talon.waste = CardsFromText("2C 3C");
    table.columns[0] = Col("4H");
    // With the waste selected, the redeal moves the selected card away, and the check below shows
    // the selection is dropped.
    table.selection = KlondikeRules::WasteSource;
    KlondikeRules rules(table);
    Play(rules, fx, {{Stock, KlondikeRules::RedealCode}});
    EXPECT_FALSE(rules.hasSelection());
    // The waste "2C 3C" turns over so that its first card, 2C, becomes the stock top.
    EXPECT_EQ(rules.table().talon.top, CardFromText("2C"));

    // Here 0 is the position code of column 0's first card, the 4H; dealing from the stock leaves
    // that selection as it was.
    table.selection = 0; // a column card stays selected while the stock is dealt
    table.talon.waste.clear();
    table.talon.top = CardFromText("9D");
    KlondikeRules dealing(table);
    Play(dealing, fx, {{Stock, KlondikeRules::StockCode}});
    EXPECT_EQ(dealing.table().selection, 0);
}

TEST(KlondikeMoves, EachKindOfMoveIsMadeOrRefusedAsAWhole)
{
    struct Case {
        const char* name;
        KlondikeTable before;
        std::vector<Call> calls;
        KlondikeTable after;
        Sounds sounds;
        int backUps;
    };
    const int wasteSel = KlondikeRules::WasteSource;
    // A made move clears the selection, plays one one_move.wav per tableau card moved or
    // oneplus.wav for a foundation card, and takes one BackUp; a refused move leaves the source
    // selected with only select.wav and no BackUp. A click on a column position with hidden cards
    // below acts on the last card, yet the whole face-up run travels with it.
    const Case cases[] = {
        {"waste: red six onto black seven",
         Lay().waste("2C 6H").col(0, "7S"),
         {{Waste, 0}, {Tableau, 0}},
         Lay().waste("2C").col(0, "7S 6H"),
         {"select.wav", "one_move.wav"}, 1},
        {"waste: red six onto red seven is refused",
         Lay().waste("6H").col(0, "7D"),
         {{Waste, 0}, {Tableau, 0}},
         Lay().waste("6H").col(0, "7D").sel(wasteSel),
         {"select.wav"}, 0},
        {"waste: five onto seven is refused",
         Lay().waste("5H").col(0, "7S"),
         {{Waste, 0}, {Tableau, 0}},
         Lay().waste("5H").col(0, "7S").sel(wasteSel),
         {"select.wav"}, 0},
        {"waste: a Queen cannot open an empty column",
         Lay().waste("QH").col(1, "3C"),
         {{Waste, 0}, {Tableau, 0}},
         Lay().waste("QH").col(1, "3C").sel(wasteSel),
         {"select.wav"}, 0},
        {"waste: a King opens an empty column",
         Lay().waste("KH").col(1, "3C"),
         {{Waste, 0}, {Tableau, 0}},
         Lay().col(0, "KH").col(1, "3C"),
         {"select.wav", "one_move.wav"}, 1},
        {"column: the whole face-up run moves, hidden cards stay",
         Lay().col(0, "[2C] 9D 8S 7H").col(1, "[4D] TC"),
         {{Tableau, 3}, {Tableau, K + 1}},
         Lay().col(0, "[2C]").col(1, "[4D] TC 9D 8S 7H"),
         {"select.wav", "one_move.wav"}, 1},
        {"column: a run cannot be split (7H under 8S onto a black 8)",
         Lay().col(0, "[2C] [3C] [4C] 8S 7H").col(1, "8C"),
         {{Tableau, 4}, {Tableau, K}},
         Lay().col(0, "[2C] [3C] [4C] 8S 7H").col(1, "8C").sel(4),
         {"select.wav"}, 0},
        {"column: a King-led run fills an empty column, one sound per card",
         Lay().col(0, "[2C] KD QS JH"),
         {{Tableau, 3}, {Tableau, K}},
         Lay().col(0, "[2C]").col(1, "KD QS JH"),
         {"select.wav", "one_move.wav", "one_move.wav", "one_move.wav"}, 1},
        {"column: a Queen-led run cannot fill an empty column",
         Lay().col(0, "[2C] QD JS"),
         {{Tableau, 2}, {Tableau, K}},
         Lay().col(0, "[2C] QD JS").sel(2),
         {"select.wav"}, 0},
        {"column: the last card leaves the column empty",
         Lay().col(0, "5D").col(1, "6C"),
         {{Tableau, 0}, {Tableau, K}},
         Lay().col(1, "6C 5D"),
         {"select.wav", "one_move.wav"}, 1},
        {"foundation: an Ace goes to the empty foundation clicked",
         Lay().col(0, "[9C] AH"),
         {{Tableau, 1}, {Foundation, 2}},
         Lay().col(0, "[9C]").found("-- -- AH --"),
         {"select.wav", "oneplus.wav"}, 1},
        {"foundation: a Two goes onto its Ace",
         Lay().waste("2H").found("AH -- -- --"),
         {{Waste, 0}, {Foundation, 0}},
         Lay().found("2H -- -- --"),
         {"select.wav", "oneplus.wav"}, 1},
        {"foundation: a Two of another suit is refused",
         Lay().col(0, "2D").found("AH -- -- --"),
         {{Tableau, 0}, {Foundation, 0}},
         Lay().col(0, "2D").found("AH -- -- --").sel(0),
         {"select.wav"}, 0},
        {"foundation: anything but an Ace is refused on an empty one",
         Lay().col(0, "2D"),
         {{Tableau, 0}, {Foundation, 1}},
         Lay().col(0, "2D").sel(0),
         {"select.wav"}, 0},
        {"foundation: a click with nothing selected does nothing",
         Lay().col(0, "AD"),
         {{Foundation, 1}},
         Lay().col(0, "AD"),
         {}, 0},
        {"the waste is never a target",
         Lay().waste("8D").col(0, "7S"),
         {{Tableau, 0}, {Waste, 0}},
         Lay().waste("8D").col(0, "7S").sel(0),
         {"select.wav"}, 0},
        {"a second click on the selected card unselects it",
         Lay().col(0, "7S"),
         {{Tableau, 0}, {Tableau, 0}},
         Lay().col(0, "7S"),
         {"select.wav", "unselect.wav"}, 0},
        {"a click anywhere in a column acts on its last card",
         Lay().col(0, "[AC] 9D 8S 7H"),
         {{Tableau, 1}},
         Lay().col(0, "[AC] 9D 8S 7H").sel(3),
         {"select.wav"}, 0},
        {"an empty waste or empty column cannot be selected",
         Lay().col(1, "4C"),
         {{Waste, KlondikeRules::WastePlaceholderCode}, {Tableau, 0}},
         Lay().col(1, "4C"),
         {}, 0},
        {"a hidden last card turns up, also with a card selected, and is no move",
         Lay().waste("6H").col(0, "[7S]"),
         {{Waste, 0}, {Tableau, 0}},
         Lay().waste("6H").col(0, "7S").sel(wasteSel),
         {"select.wav", "one_move.wav"}, 0},
        {"moves made for the player's own steps take no BackUp",
         Lay().waste("6H").col(0, "7S"),
         {{Waste, 0, Programmatic}, {Tableau, 0, Programmatic}},
         Lay().col(0, "7S 6H"),
         {"select.wav", "one_move.wav"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KlondikeRules rules(c.before);
        RecordingEffects fx;
        Play(rules, fx, c.calls);
        // Each case compares the whole table, so a refused move must leave even the selection
        // exactly as the expected position gives it.
        EXPECT_EQ(rules.table(), c.after) << rules.dump();
        EXPECT_EQ(fx.sounds, c.sounds);
        EXPECT_EQ(fx.backUps, c.backUps);
        // Single clicks never ask for a card to be sent to a foundation; only double clicks fill
        // sends.
        EXPECT_TRUE(fx.sends.empty());
    }
}

TEST(KlondikeMoves, TheBackUpIsTakenBeforeTheMoveChangesAnything)
{
    // Column 0 is "[AC] 7S" and column 1 "AH": the moves below put 6H on the 7S, send the AH to
    // the empty fourth foundation, and turn the waste over.
    const KlondikeTable before = Lay().waste("3D 6H").col(0, "[AC] 7S").col(1, "AH");
    const std::vector<std::vector<Call>> moves = {
        {{Waste, 0}, {Tableau, 1}},
        {{Tableau, K}, {Foundation, 3}},
        {{Stock, KlondikeRules::RedealCode}},
    };
    for (const auto& calls : moves) {
        KlondikeRules rules(before);
        RecordingEffects fx;
        std::optional<KlondikeRules> snapshot;
        // The hook copies the rules at the moment a BackUp is requested, so the copy shows what
        // the BackUp would restore.
        fx.onBackUp = [&] { snapshot = rules; };
        // Every call but the last only selects the source, so the move itself is the last call.
        for (size_t i = 0; i + 1 < calls.size(); ++i)
            rules.onCard(calls[i].pile, calls[i].posCode, Click, fx);
        const KlondikeRules beforeMove = rules;
        rules.onCard(calls.back().pile, calls.back().posCode, Click, fx);
        ASSERT_TRUE(snapshot) << rules.dump();
        // The copy must equal the rules just before the last call: a BackUp taken after any change
        // would restore a half-made move.
        EXPECT_EQ(*snapshot, beforeMove);
        // Confirms the last call did change the position, so the equality above is not met by a
        // move that did nothing.
        EXPECT_NE(rules, beforeMove);
    }
}

TEST(KlondikeDoubleClick, AsksForTheFoundationOnlyForAVisibleUsableCard)
{
    struct Case {
        const char* name;
        KlondikeTable before;
        std::vector<Call> calls;
        std::vector<CardSpot> sends;
        bool lastCardOfColumn0FaceUp;
    };
    // sends lists the positions the double click asked to send to a foundation; it stays empty
    // when another card is selected, the card is hidden or the place is empty.
    const Case cases[] = {
        {"column card, nothing selected",
         Lay().col(0, "[2C] AD"),
         {{Tableau, 0, DoubleClick}},
         {{Tableau, 1}}, true},
        {"column card that is selected (the click of the double click)",
         Lay().col(0, "[2C] AD"),
         {{Tableau, 1, Click}, {Tableau, 1, DoubleClick}},
         {{Tableau, 1}}, true},
        {"another card selected",
         Lay().waste("9H").col(0, "AD"),
         {{Waste, 0, Click}, {Tableau, 0, DoubleClick}},
         {}, true},
        {"hidden card: a double click alone only turns it up",
         Lay().col(0, "[AD]"),
         {{Tableau, 0, DoubleClick}},
         {}, true},
        {"hidden card: the click turns it up and its double click does nothing more",
         Lay().col(0, "[AD]"),
         {{Tableau, 0, Click}, {Tableau, 0, DoubleClick}},
         {}, true},
        {"a card turned up earlier goes up with a later double click",
         Lay().col(0, "[AD]"),
         {{Tableau, 0, Click}, {Tableau, 0, Click}, {Tableau, 0, DoubleClick}},
         {{Tableau, 0}}, true},
        {"empty column",
         Lay(),
         {{Tableau, 0, Click}, {Tableau, 0, DoubleClick}},
         {}, false},
        {"waste top, nothing selected",
         Lay().waste("AS"),
         {{Waste, 0, DoubleClick}},
         {{Waste, 0}}, false},
        {"waste top that is selected",
         Lay().waste("AS"),
         {{Waste, 0, Click}, {Waste, 0, DoubleClick}},
         {{Waste, 0}}, false},
        {"waste top with a column card selected",
         Lay().waste("AS").col(0, "5C"),
         {{Tableau, 0, Click}, {Waste, 0, DoubleClick}},
         {}, true},
        {"empty waste",
         {},
         {{Waste, KlondikeRules::WastePlaceholderCode, DoubleClick}},
         {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KlondikeRules rules(c.before);
        RecordingEffects fx;
        Play(rules, fx, c.calls);
        // A hidden card turned up by a click is not yet usable, so its first double click sends
        // nothing; only a later double click sends it.
        EXPECT_EQ(fx.sends, c.sends) << rules.dump();
        const auto& col0 = rules.table().columns[0];
        // An empty column counts as not face up, which is why the empty column and waste-only
        // cases expect false.
        EXPECT_EQ(!col0.empty() && col0.back().faceUp, c.lastCardOfColumn0FaceUp);
        // A double click by itself takes no BackUp; any BackUp comes from the send that the
        // effects perform.
        EXPECT_EQ(fx.backUps, 0);
    }
}

TEST(KlondikeSendToFoundation, PlayableCardsAndTargets)
{
    KlondikeRules rules(
        Lay().waste("4S 2H").col(0, "[3C] AD").col(1, "[5C]").found("AS AH -- --"));
    // Any slot code of a column gives its last card when face up, so slot 0 of column 0 answers
    // with the AD in row 1.
    EXPECT_EQ(rules.playableCardAt({Tableau, 0}), CardFromText("AD")) << "any slot of a column";
    EXPECT_EQ(rules.playableCardAt({Tableau, K}), NoCard) << "hidden";
    // 2 * K is the first slot of column 2, which holds no card.
    EXPECT_EQ(rules.playableCardAt({Tableau, 2 * K}), NoCard) << "empty column";
    EXPECT_EQ(rules.playableCardAt({Waste, 0}), CardFromText("2H"));
    EXPECT_EQ(rules.playableCardAt({Stock, KlondikeRules::StockCode}), NoCard);
    EXPECT_EQ(rules.playableCardAt({Foundation, 0}), NoCard);

    RecordingEffects fx;
    // This click selects the waste top 2H.
    rules.clickWaste(0, Click, fx);
    EXPECT_EQ(rules.selectedSpot(), (CardSpot{Waste, 0}));
    // The 2H fits the Two of hearts' foundation, where AH lies at index 1.
    EXPECT_EQ(rules.foundationTarget(), (CardSpot{Foundation, 1})) << "2H onto AH";
    // A second click on the selected waste unselects it, then the column click selects column 0's
    // last card at slot 1.
    rules.clickWaste(0, Click, fx);
    rules.clickTableau(0, Click, fx);
    EXPECT_EQ(rules.selectedSpot(), (CardSpot{Tableau, 1}));
    EXPECT_TRUE(rules.isSelectedAt({Tableau, 0}));
    EXPECT_FALSE(rules.isSelectedAt({Waste, 0}));
    // No foundation holds the Ace of diamonds, so the AD is offered the first empty foundation,
    // index 2.
    EXPECT_EQ(rules.foundationTarget(), (CardSpot{Foundation, 2})) << "first empty foundation";
}

TEST(KlondikeAutoPlay, TurnsUpUncoveredCardsAndOffersSureCardsOnly)
{
    struct Case {
        const char* name;
        KlondikeTable table;
        std::optional<CardSpot> candidate;
    };
    // Candidates are position codes: K + 1 is the AH in column 1's second row, 3 * K + 1 the 4D
    // under the hidden KS, and with two Aces in columns 1 and 2 the lower slot K wins.
    const Case cases[] = {
        {"an Ace goes up while foundations are empty",
         Lay().col(0, "5C").col(1, "[2C] AH"), CardSpot{Tableau, K + 1}},
        {"a Two waits for its Ace",
         Lay().col(0, "2C").col(1, "9H"), std::nullopt},
        {"a Two goes up on its Ace while another foundation is empty",
         Lay().col(0, "3C").col(1, "2C").found("AC -- -- --"),
         CardSpot{Tableau, K}},
        {"with tops 5C 3D 7H 4S only Fours are sure: the 4D",
         Lay().col(0, "6C").col(1, "8H").col(2, "4H").col(3, "[KS] 4D").found("5C 3D 7H 4S"),
         CardSpot{Tableau, 3 * K + 1}},
        {"the first sure card in slot order",
         Lay().col(1, "AS").col(2, "AC"), CardSpot{Tableau, K}},
        {"the waste top is never played automatically",
         Lay().waste("AD").col(0, "9C"), std::nullopt},
        {"with every foundation on its King nothing is left",
         Lay().found("KC KD KH KS"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KlondikeRules rules(c.table);
        // autoPlayLimit() gives the bound for the current foundations, so each case is checked
        // with the limit the rules would use.
        EXPECT_EQ(rules.autoPlayCandidate(0, rules.autoPlayLimit()), c.candidate)
            << rules.dump();
    }

    KlondikeRules hidden(Lay().col(0, "[AC]").col(1, "[3D] [KS]").col(2, "4H"));
    // With every last card hidden, no candidate is seen even with these arguments.
    EXPECT_EQ(hidden.autoPlayCandidate(0, 1), std::nullopt) << "a hidden Ace is not seen";
    RecordingEffects fx;
    // Prepare turns up every hidden last card and reports true because it changed something; the
    // hidden 3D under a card stays down.
    EXPECT_TRUE(hidden.autoPlayPrepare(fx));
    EXPECT_EQ(hidden.table().columns[0], Col("AC"));
    EXPECT_EQ(hidden.table().columns[1], Col("[3D] KS"));
    // Turning up is silent and takes no BackUp, unlike a click on a hidden card.
    EXPECT_TRUE(fx.sounds.empty()) << "turned up silently";
    EXPECT_EQ(fx.backUps, 0);
    // Nothing is left to turn up, so a second prepare reports false.
    EXPECT_FALSE(hidden.autoPlayPrepare(fx));
    // The Ace turned up in column 0's first slot is now found with the same arguments.
    EXPECT_EQ(hidden.autoPlayCandidate(0, 1), (CardSpot{Tableau, 0}));
}

TEST(KlondikeScore, OnePointPerFoundationCard)
{
    // Each top's rank counts: 3C is 3, KH is 13 and AS is 1, giving 17; the empty second
    // foundation adds nothing.
    EXPECT_EQ(KlondikeRules(Lay().found("3C -- KH AS")).score(),
              3 + 13 + 1);
    // Four Kings make 13 * 4 = 52, the whole deck.
    EXPECT_EQ(KlondikeRules(Lay().found("KC KD KH KS")).score(), 52);
}
