#pragma once
// Calculation as a plain value: four foundations that start with an Ace, a Two, a Three and a
// Four and are built regardless of suit in steps of 1, 2, 3 and 4 ranks, wrapping past the
// King, each ending with a King; a stock turned once, one card at a time, onto an open place;
// four waste piles that take the open card whatever its rank and give up only their tops,
// and only to the foundations. The base cards count as played, so the score starts at 4.

#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int CalculationWastePiles = 4;
inline constexpr int CalculationWasteSlots = 50; // slot = pile * 50 + index in the pile

// Everything a Calculation position is made of. Tests lay positions with it directly.
struct CalculationTable {
    TurnPile stock;         // face down; the last card is turned next
    int open = NoCard;      // the card last turned from the stock
    std::array<FoundationPile, 4> foundations; // the base card counts as the first card
    std::array<std::vector<int>, CalculationWastePiles> waste; // bottom first
    int selection = -1;     // a waste pile 0..3, OpenSource, or NoSource

    friend bool operator==(const CalculationTable&, const CalculationTable&) = default;
};

class CalculationRules {
public:
    // The callbacks, one per kind of pile.
    enum Pile { Stock = 0, Open = 1, Waste = 2, Foundation = 3 };

    static constexpr int StockCode = 150;
    static constexpr int OpenCode = 0;
    // Selection sources besides the waste piles.
    static constexpr int NoSource = -1;
    static constexpr int OpenSource = -2;

    // Ace of hearts, Two of clubs, Three of diamonds, Four of spades: the foundations' bases,
    // laid out before the deal and never part of the stock.
    static std::vector<int> fixedCards();
    // Foundation f is built in steps of f + 1 from its base card, wrapping, 13 cards in all.
    static FoundationRule foundationRule(int foundation);

    CalculationRules() = default;
    explicit CalculationRules(CalculationTable table) : table_(std::move(table)) {}

    // --- what the game window framework asks of every game ---
    // The foundations get their base cards; the deck (without them) becomes the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const;
    bool hasSelection() const { return table_.selection != NoSource; }
    void clearSelection() { table_.selection = NoSource; }
    // AutoPlay only turns the stock, and only while the open place is empty; nothing ever goes
    // to a foundation by itself. No snapshot.
    bool autoPlayPrepare(GameEffects& fx);
    std::string dump() const;

    // --- the callbacks ---
    void clickStock(int event, GameEffects& fx);
    void clickOpen(GameEffects& fx);
    void clickWaste(int slot, int event, GameEffects& fx);
    void clickFoundation(int foundation, int event, GameEffects& fx);

    // Whether foundation f takes `card` now.
    bool foundationTakes(int foundation, int card) const;
    // Cards placed on each foundation after its base card (0 to 12): what the hint window
    // crosses out.
    std::array<int, 4> playedCounts() const;
    int selectedCard() const;
    const CalculationTable& table() const { return table_; }
    // The slot of a waste pile's top card (its first slot when the pile is empty).
    static int topSlot(const CalculationTable& table, int pile);

    friend bool operator==(const CalculationRules&, const CalculationRules&) = default;

private:
    void takeSelectedCard();

    CalculationTable table_;
};
