#include "games/canfield/CanfieldRules.h"

#include "table/CardId.h"

#include <sstream>

namespace {
constexpr int King = 12;
}

int CanfieldRules::lastSlot(const CanfieldTable& table, int column)
{
    const int rows = int(table.columns[column].size());
    return column * CanfieldColumnRows + (rows > 0 ? rows - 1 : 0);
}

void CanfieldRules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = CanfieldTable();
    int counter = int(deck.size());
    for (int c = 0; c < CanfieldColumns && counter > 0; ++c)
        table_.columns[c].push_back(deck[--counter]);
    for (int k = 0; k < CanfieldReserveSize && counter > 0; ++k)
        table_.reserve.cards.push_back(deck[--counter]);
    table_.stock.fill(std::vector<int>(deck.begin(), deck.begin() + counter));
}

void CanfieldRules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    switch (pile) {
    case StockPile: clickStock(posCode, event, fx); break;
    case WastePile: clickWaste(posCode, event, fx); break;
    case ReserveDownPile: clickReserveDown(posCode, event, fx); break;
    case ReserveUpPile: clickReserveUp(posCode, event, fx); break;
    case TableauPile: clickTableau(posCode, event, fx); break;
    case FoundationPile: clickFoundation(posCode, event, fx); break;
    default: break;
    }
}

// --- stock and waste -----------------------------------------------------------------------

void CanfieldRules::clickStock(int, int event, GameEffects& fx)
{
    DrawStock& s = table_.stock;
    // The place shows the stock top or the redeal mark, never both: the state says which.
    if (!s.exhausted()) {
        if (event != Programmatic)
            fx.saveBackUp();
        if (table_.selection == WasteSource)
            table_.selection = NoSource;
        for (int i = 0; i < 3 && s.deal(1) == 1; ++i)
            fx.playSound("one_move.wav");
        return;
    }
    if (s.waste.empty())
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    if (table_.selection == WasteSource)
        table_.selection = NoSource;
    s.redeal(); // silent, unlimited and free
}

void CanfieldRules::clickWaste(int, int event, GameEffects& fx)
{
    // The waste is never a target: with another card selected nothing happens.
    PickUpClick(table_.selection, NoSource, WasteSource, !table_.stock.waste.empty(),
                {WastePile, WasteCode}, event, fx);
}

// --- reserve -------------------------------------------------------------------------------

void CanfieldRules::clickReserveDown(int, int event, GameEffects& fx)
{
    // The reserve down only answers while no reserve card lies face up.
    if (table_.reserveUp != NoCard || table_.reserve.empty())
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    bool last = false;
    table_.reserveUp = table_.reserve.turn(&last);
    if (last)
        fx.playSound("sstop.wav");
}

void CanfieldRules::clickReserveUp(int, int event, GameEffects& fx)
{
    PickUpClick(table_.selection, NoSource, ReserveUpSource, table_.reserveUp != NoCard,
                {ReserveUpPile, ReserveCode}, event, fx);
}

// --- tableau -------------------------------------------------------------------------------

void CanfieldRules::clickTableau(int slot, int event, GameEffects& fx)
{
    const int column = slot / CanfieldColumnRows;
    if (slot < 0 || column >= CanfieldColumns)
        return;
    // A click anywhere in a column acts on its last card.
    const int last = lastSlot(table_, column);
    if (!PickUpClick(table_.selection, NoSource, last, !table_.columns[column].empty(),
                     {TableauPile, last}, event, fx))
        moveSelectionToColumn(column, event, fx);
}

void CanfieldRules::moveSelectionToColumn(int column, int event, GameEffects& fx)
{
    auto& target = table_.columns[column];
    const int source = table_.selection;
    std::vector<int> moving;
    if (source >= 0) {
        // A column moves whole, from its row 0; it is never split.
        const int from = source / CanfieldColumnRows;
        if (from >= CanfieldColumns || from == column || table_.columns[from].empty())
            return;
        moving = table_.columns[from];
    } else {
        const int card = selectedCard();
        if (card == NoCard)
            return;
        moving.push_back(card);
    }

    if (target.empty()) {
        // While the reserve lasts, only its face-up card fills a gap; afterwards only a King
        // from the waste. A column never moves onto an empty column: a lone King would only
        // change places.
        const bool legal = table_.reserveExhausted()
                               ? source == WasteSource && CardRank(moving.front()) == King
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
    if (source >= 0)
        table_.columns[source / CanfieldColumnRows].clear();
    else
        removeSelected();
    target.insert(target.end(), moving.begin(), moving.end());
    table_.selection = NoSource;
}

// Takes the selected card off its pile (a column gives up its last card).
void CanfieldRules::removeSelected()
{
    const int source = table_.selection;
    if (source == WasteSource)
        table_.stock.waste.pop_back();
    else if (source == ReserveUpSource)
        table_.reserveUp = NoCard;
    else if (source >= 0)
        table_.columns[source / CanfieldColumnRows].pop_back();
}

// --- foundations ---------------------------------------------------------------------------

void CanfieldRules::clickFoundation(int foundation, int event, GameEffects& fx)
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
    removeSelected();
    table_.selection = NoSource;
}

// --- questions the framework asks ----------------------------------------------------------

int CanfieldRules::selectedCard() const
{
    const int source = table_.selection;
    if (source == WasteSource)
        return table_.stock.waste.empty() ? NoCard : table_.stock.waste.back();
    if (source == ReserveUpSource)
        return table_.reserveUp;
    if (source < 0 || source / CanfieldColumnRows >= CanfieldColumns)
        return NoCard;
    const auto& cards = table_.columns[source / CanfieldColumnRows];
    return cards.empty() ? NoCard : cards.back();
}

CardSpot CanfieldRules::selectedSpot() const
{
    switch (table_.selection) {
    case WasteSource: return {WastePile, WasteCode};
    case ReserveUpSource: return {ReserveUpPile, ReserveCode};
    case NoSource: return {};
    default: return {TableauPile, table_.selection};
    }
}

bool CanfieldRules::isSelectedAt(CardSpot spot) const
{
    switch (spot.pile) {
    case WastePile: return table_.selection == WasteSource;
    case ReserveUpPile: return table_.selection == ReserveUpSource;
    case TableauPile:
        return table_.selection >= 0 && spot.posCode >= 0
               && spot.posCode < CanfieldColumns * CanfieldColumnRows
               && table_.selection == lastSlot(table_, spot.posCode / CanfieldColumnRows);
    default: return false;
    }
}

int CanfieldRules::playableCardAt(CardSpot spot) const
{
    switch (spot.pile) {
    case WastePile: return table_.stock.waste.empty() ? NoCard : table_.stock.waste.back();
    case ReserveUpPile: return table_.reserveUp;
    case TableauPile:
        if (spot.posCode >= 0 && spot.posCode < CanfieldColumns * CanfieldColumnRows) {
            const auto& cards = table_.columns[spot.posCode / CanfieldColumnRows];
            return cards.empty() ? NoCard : cards.back();
        }
        return NoCard;
    default: return NoCard;
    }
}

std::optional<CardSpot> CanfieldRules::foundationTarget() const
{
    const int f = table_.foundations.firstTaking(selectedCard());
    if (f < 0)
        return std::nullopt;
    return CardSpot{FoundationPile, f};
}

bool CanfieldRules::autoPlayPrepare(GameEffects& fx)
{
    if (table_.reserveUp != NoCard || table_.reserve.empty())
        return false;
    clickReserveDown(ReserveCode, Programmatic, fx);
    return true;
}

std::optional<CardSpot> CanfieldRules::autoPlayCandidate(int group, int limit) const
{
    const auto goesUp = [&](int card) {
        return IsAutoPlayCandidate(card, limit) && table_.foundations.firstTaking(card) >= 0;
    };
    if (group == 0) {
        for (int c = 0; c < CanfieldColumns; ++c)
            if (!table_.columns[c].empty() && goesUp(table_.columns[c].back()))
                return CardSpot{TableauPile, lastSlot(table_, c)};
    } else if (group == 1 && goesUp(table_.reserveUp)) {
        return CardSpot{ReserveUpPile, ReserveCode};
    }
    return std::nullopt;
}

std::string CanfieldRules::dump() const
{
    std::ostringstream out;
    const auto list = [&](const std::vector<int>& cards) {
        for (int card : cards)
            out << ' ' << CardText(card);
    };
    out << "stock:";
    list(table_.stock.stock);
    out << " | top " << (table_.stock.exhausted() ? std::string("none") : CardText(table_.stock.top))
        << "\nwaste:";
    list(table_.stock.waste);
    out << "\nreserve:";
    list(table_.reserve.cards);
    out << " | up " << CardText(table_.reserveUp) << "\nfoundations:";
    for (int card : table_.foundations.top)
        out << ' ' << CardText(card);
    for (int c = 0; c < CanfieldColumns; ++c) {
        out << "\ncolumn " << c << ':';
        list(table_.columns[c]);
    }
    out << "\nselection " << table_.selection << ", score " << score() << '\n';
    return out.str();
}
