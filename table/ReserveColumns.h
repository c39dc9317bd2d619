#pragma once
// What Canfield and Reno share below their stocks: four columns built down in alternating
// colours and moved only whole, a reserve turned one card at a time whose face-up card fills
// the columns' gaps, four foundations built up by suit from any Ace, and one selection over
// them. Each game adds its stock and the single cards it turns up (a waste top, a turned stock
// card) as selection sources of its own.

#include "table/CardId.h"
#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <optional>
#include <sstream>
#include <vector>

struct ReserveColumnsTable {
    static constexpr int Columns = 4;
    static constexpr int ColumnRows = 50; // slot = column * 50 + row

    TurnPile reserve;       // face down; its last card is the reserve down
    int reserveUp = NoCard; // the reserve card turned face up
    std::array<std::vector<int>, Columns> columns; // row 0 first, all face up
    Foundations foundations;
    int selection = -1; // a column slot, or one of the sources of the rules

    // No reserve card is left on the table: empty columns take Kings from now on.
    bool reserveExhausted() const { return reserve.empty() && reserveUp == NoCard; }
    // The slot of a column's last card (row 0 when the column is empty).
    int lastSlot(int column) const;
    // The last card of the column that holds `slot`; NoCard when it is empty or no column's.
    int lastCardAt(int slot) const;

    friend bool operator==(const ReserveColumnsTable&, const ReserveColumnsTable&) = default;
};

// The rules of that part of the table, for the game `Game` whose table `Table` derives from
// ReserveColumnsTable. `Game` names its piles TableauPile, ReserveUpPile and FoundationPile and
// the posCode ReserveCode, and answers for its own sources (codes below ReserveUpSource):
//   int ownSourceAt(int pile) const        the source a pile of its own shows, or NoSource
//   int ownCard(int source) const          the card such a source holds, or NoCard
//   CardSpot ownSpot(int source) const     where that card lies
//   void takeOwn(int source)               takes the card off
template <class Game, class Table>
class ReserveColumnsRules {
public:
    static constexpr int NoSource = -1;
    static constexpr int ReserveUpSource = -2;

    // --- what the game window framework asks ---
    int score() const { return table_.foundations.cardCount(); }
    bool hasSelection() const { return table_.selection != NoSource; }
    void clearSelection() { table_.selection = NoSource; }
    int selectedCard() const { return cardOf(table_.selection); }
    CardSpot selectedSpot() const { return spotOf(table_.selection); }
    bool isSelectedAt(CardSpot spot) const
    {
        const int source = sourceAt(spot);
        return source != NoSource && table_.selection == source;
    }
    int playableCardAt(CardSpot spot) const { return cardOf(sourceAt(spot)); }
    std::optional<CardSpot> foundationTarget() const
    {
        const int f = table_.foundations.firstTaking(selectedCard());
        if (f < 0)
            return std::nullopt;
        return CardSpot{Game::FoundationPile, f};
    }
    int autoPlayLimit() const { return table_.foundations.autoPlayLimit(); }

    // --- the callbacks of the shared piles ---
    // The reserve down only answers while no reserve card lies face up.
    void clickReserveDown(int, int event, GameEffects& fx)
    {
        if (table_.reserveUp != NoCard || table_.reserve.empty())
            return;
        if (event != Programmatic)
            fx.saveBackUp();
        bool last = false;
        table_.reserveUp = table_.reserve.turn(&last);
        if (last)
            fx.playSound("sstop.wav");
    }
    void clickReserveUp(int, int event, GameEffects& fx)
    {
        PickUpClick(table_.selection, NoSource, ReserveUpSource, table_.reserveUp != NoCard,
                    {Game::ReserveUpPile, Game::ReserveCode}, event, fx);
    }
    // A click anywhere in a column acts on its last card.
    void clickTableau(int slot, int event, GameEffects& fx)
    {
        const int column = slot / Table::ColumnRows;
        if (slot < 0 || column >= Table::Columns)
            return;
        const int last = table_.lastSlot(column);
        if (!PickUpClick(table_.selection, NoSource, last, !table_.columns[column].empty(),
                         {Game::TableauPile, last}, event, fx))
            moveSelectionToColumn(column, event, fx);
    }
    void clickFoundation(int foundation, int event, GameEffects& fx)
    {
        if (table_.selection == NoSource || foundation < 0 || foundation > 3)
            return;
        const int card = selectedCard();
        if (!table_.foundations.takes(foundation, card))
            return;
        if (event != Programmatic)
            fx.saveBackUp();
        fx.playSound("oneplus.wav");
        table_.foundations.put(foundation, card);
        takeSelected();
    }

    const Table& table() const { return table_; }

    friend bool operator==(const ReserveColumnsRules&, const ReserveColumnsRules&) = default;

protected:
    ReserveColumnsRules() = default;
    explicit ReserveColumnsRules(Table table) : table_(std::move(table)) {}

    // Deals from the end of the deck, one card to each column and `reserveSize` to the
    // reserve (the last of them on top); returns how many cards are left for the stock.
    int dealColumnsAndReserve(const std::vector<int>& deck, int reserveSize)
    {
        table_ = Table();
        int counter = int(deck.size());
        for (int c = 0; c < Table::Columns && counter > 0; ++c)
            table_.columns[size_t(c)].push_back(deck[size_t(--counter)]);
        for (int k = 0; k < reserveSize && counter > 0; ++k)
            table_.reserve.cards.push_back(deck[size_t(--counter)]);
        return counter;
    }

    // Whether AutoPlay may send `card` up now.
    bool goesUp(int card, int limit) const
    {
        return IsAutoPlayCandidate(card, limit) && table_.foundations.firstTaking(card) >= 0;
    }
    // The first column (slot order) whose last card AutoPlay may send up.
    std::optional<CardSpot> columnGoingUp(int limit) const
    {
        for (int c = 0; c < Table::Columns; ++c) {
            const auto& cards = table_.columns[size_t(c)];
            if (!cards.empty() && goesUp(cards.back(), limit))
                return CardSpot{Game::TableauPile, table_.lastSlot(c)};
        }
        return std::nullopt;
    }
    std::optional<CardSpot> reserveUpGoingUp(int limit) const
    {
        if (goesUp(table_.reserveUp, limit))
            return CardSpot{Game::ReserveUpPile, Game::ReserveCode};
        return std::nullopt;
    }

    // The reserve, the foundations, the columns and the selection, after the game's stock.
    void dumpBelowStock(std::ostringstream& out) const
    {
        out << "\nreserve:";
        DumpCards(out, table_.reserve.cards);
        out << " | up " << CardText(table_.reserveUp) << "\nfoundations:";
        for (int card : table_.foundations.top)
            out << ' ' << CardText(card);
        for (int c = 0; c < Table::Columns; ++c) {
            out << "\ncolumn " << c << ':';
            DumpCards(out, table_.columns[size_t(c)]);
        }
        out << "\nselection " << table_.selection << ", score " << score() << '\n';
    }
    static void DumpCards(std::ostringstream& out, const std::vector<int>& cards)
    {
        for (int card : cards)
            out << ' ' << CardText(card);
    }

    Table table_;

private:
    const Game& game() const { return static_cast<const Game&>(*this); }
    Game& game() { return static_cast<Game&>(*this); }

    int sourceAt(CardSpot spot) const
    {
        if (spot.pile == Game::TableauPile)
            return spot.posCode >= 0 && spot.posCode < Table::Columns * Table::ColumnRows
                       ? table_.lastSlot(spot.posCode / Table::ColumnRows)
                       : NoSource;
        if (spot.pile == Game::ReserveUpPile)
            return ReserveUpSource;
        return game().ownSourceAt(spot.pile);
    }
    int cardOf(int source) const
    {
        if (source >= 0)
            return table_.lastCardAt(source);
        if (source == ReserveUpSource)
            return table_.reserveUp;
        return source == NoSource ? NoCard : game().ownCard(source);
    }
    CardSpot spotOf(int source) const
    {
        if (source >= 0)
            return {Game::TableauPile, source};
        if (source == ReserveUpSource)
            return {Game::ReserveUpPile, Game::ReserveCode};
        return source == NoSource ? CardSpot{} : game().ownSpot(source);
    }
    // Takes the selected card off its pile (a column gives up its last card); nothing is
    // selected afterwards.
    void takeSelected()
    {
        const int source = table_.selection;
        if (source >= 0)
            table_.columns[size_t(source / Table::ColumnRows)].pop_back();
        else if (source == ReserveUpSource)
            table_.reserveUp = NoCard;
        else if (source != NoSource)
            game().takeOwn(source);
        table_.selection = NoSource;
    }

    void moveSelectionToColumn(int column, int event, GameEffects& fx)
    {
        auto& target = table_.columns[size_t(column)];
        const int source = table_.selection;
        std::vector<int> moving;
        if (source >= 0) {
            // A column moves whole, from its row 0; it is never split.
            const int from = source / Table::ColumnRows;
            if (from >= Table::Columns || from == column || table_.columns[size_t(from)].empty())
                return;
            moving = table_.columns[size_t(from)];
        } else {
            const int card = selectedCard();
            if (card == NoCard)
                return;
            moving.push_back(card);
        }

        if (target.empty()) {
            // While the reserve lasts, only its face-up card fills a gap; afterwards only a
            // King turned from the stock. A column never moves into a gap: a lone King would
            // only change places.
            constexpr int King = 12;
            const bool legal = table_.reserveExhausted()
                                   ? source < NoSource && CardRank(moving.front()) == King
                                   : source == ReserveUpSource;
            if (!legal)
                return;
        } else if (!BuildsDownAlternating(moving.front(), target.back())) {
            return;
        }

        if (event != Programmatic)
            fx.saveBackUp();
        for (size_t i = 0; i < moving.size(); ++i)
            fx.playSound("one_move.wav");
        if (source >= 0) {
            table_.columns[size_t(source / Table::ColumnRows)].clear();
            table_.selection = NoSource;
        } else {
            takeSelected();
        }
        target.insert(target.end(), moving.begin(), moving.end());
    }
};
