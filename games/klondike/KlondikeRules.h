#pragma once
// Klondike as a plain value: seven columns built down in alternating colours, four foundations
// built up by suit, and a stock dealt to the waste three cards at a time with unlimited
// redeals. One member function per card callback; everything outside the rules (sounds,
// BackUp, slides to the foundations) goes through GameEffects.

#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct KlondikeCard {
    int card = NoCard;
    bool faceUp = false;

    friend bool operator==(const KlondikeCard&, const KlondikeCard&) = default;
};

inline constexpr int KlondikeColumns = 7;
inline constexpr int KlondikeColumnRows = 60; // slot = column * 60 + row

// Everything a Klondike position is made of. Tests lay positions with it directly.
struct KlondikeTable {
    DrawStock talon;          // the stock, its top and the waste
    std::array<std::vector<KlondikeCard>, KlondikeColumns> columns; // row 0 first
    Foundations foundations;
    int selection = -1;       // the selected card's slot, -3 for the waste top, -1 for none

    friend bool operator==(const KlondikeTable&, const KlondikeTable&) = default;
};

class KlondikeRules {
public:
    // The callbacks, one per kind of pile.
    enum Pile { StockPile = 0, WastePile = 1, TableauPile = 2, FoundationPile = 3 };

    // posCodes of the windows that are not tableau slots or foundations.
    static constexpr int StockCode = 150;
    static constexpr int RedealCode = 350;
    static constexpr int WasteCode = 0;
    static constexpr int WastePlaceholderCode = 1998;
    // Selection sources besides tableau slots.
    static constexpr int NoSource = -1;
    static constexpr int WasteSource = -3;
    // AutoPlay looks at one group of piles: the columns' last cards.
    static constexpr int AutoPlayGroups = 1;

    KlondikeRules() = default;
    explicit KlondikeRules(KlondikeTable table) : table_(std::move(table)) {}

    // --- what the game window framework asks of every game ---
    // Lays out the shuffled deck, dealing from its end: 28 cards to the columns, the rest to
    // the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const { return table_.foundations.cardCount(); }
    bool hasSelection() const { return table_.selection != NoSource; }
    void clearSelection();
    // The face-up card that a click on `spot` would act on, if a foundation could take it from
    // there; NoCard for the stock, a foundation, an empty place or a face-down card.
    int playableCardAt(CardSpot spot) const;
    bool isSelectedAt(CardSpot spot) const;
    CardSpot selectedSpot() const;
    int selectedCard() const;
    // The first foundation that takes the selected card.
    std::optional<CardSpot> foundationTarget() const;
    // Before AutoPlay looks for cards: turns up every face-down card that ends its column,
    // silently. True when it turned any.
    bool autoPlayPrepare(GameEffects& fx);
    int autoPlayLimit() const { return table_.foundations.autoPlayLimit(); }
    // The first column (in slot order) whose last card AutoPlay may send up. The waste top is
    // never played automatically.
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks ---
    void clickStock(int posCode, int event, GameEffects& fx);
    void clickWaste(int posCode, int event, GameEffects& fx);
    void clickTableau(int slot, int event, GameEffects& fx);
    void clickFoundation(int foundation, int event, GameEffects& fx);

    const KlondikeTable& table() const { return table_; }
    // The slot of a column's last card (row 0 when the column is empty).
    static int lastSlot(const KlondikeTable& table, int column);

    friend bool operator==(const KlondikeRules&, const KlondikeRules&) = default;

private:
    void dealThree(int event, GameEffects& fx);
    void redeal(int event, GameEffects& fx);
    void moveSelectionToColumn(int column, int event, GameEffects& fx);
    void removeSelectedCards(int count);
    // Whether the Click just before this event turned up the last card of `column`; the mark
    // lasts for exactly one callback.
    bool takeTurnMark(int column);

    KlondikeTable table_;
    int turnedByClick_ = -1;
};
