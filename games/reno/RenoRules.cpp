#include "games/reno/RenoRules.h"

#include "table/CardId.h"

#include <sstream>

namespace {
constexpr int King = 12;
}

int RenoRules::lastSlot(const RenoTable& table, int column)
{
    const int rows = int(table.columns[column].size());
    return column * RenoColumnRows + (rows > 0 ? rows - 1 : 0);
}

void RenoRules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = RenoTable();
    int counter = int(deck.size());
    for (int c = 0; c < RenoColumns && counter > 0; ++c)
        table_.columns[c].push_back(deck[--counter]);
    for (int k = 0; k < RenoReserveSize && counter > 0; ++k)
        table_.reserve.cards.push_back(deck[--counter]);
    table_.stock.cards.assign(deck.begin(), deck.begin() + counter);
}

void RenoRules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    switch (pile) {
    case StockPile: clickStock(posCode, event, fx); break;
    case StockUpPile: clickStockUp(posCode, event, fx); break;
    case WastePile: clickWaste(posCode, event, fx); break;
    case ReserveDownPile: clickReserveDown(posCode, event, fx); break;
    case ReserveUpPile: clickReserveUp(posCode, event, fx); break;
    case TableauPile: clickTableau(posCode, event, fx); break;
    case FoundationPile: clickFoundation(posCode, event, fx); break;
    default: break;
    }
}

// --- stock, stock up and waste -------------------------------------------------------------

void RenoRules::clickStock(int, int event, GameEffects& fx)
{
    // The stock only answers while its turned card has been played or discarded.
    if (table_.stockUp != NoCard || table_.stock.empty())
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    bool last = false;
    table_.stockUp = table_.stock.turn(&last);
    if (last)
        fx.playSound("sstop.wav"); // gone through once: no redeal
}

void RenoRules::clickStockUp(int, int event, GameEffects& fx)
{
    PickUpClick(table_.selection, NoSource, StockUpSource, table_.stockUp != NoCard,
                {StockUpPile, StockUpCode}, event, fx);
}

void RenoRules::clickWaste(int, int event, GameEffects& fx)
{
    if (event != DoubleClick && table_.selection == StockUpSource && table_.stockUp != NoCard) {
        // A discard: the turned stock card goes onto the waste, the only card that can.
        if (event != Programmatic)
            fx.saveBackUp();
        fx.playSound("one_move.wav");
        table_.waste.push_back(table_.stockUp);
        table_.stockUp = NoCard;
        table_.selection = NoSource;
        return;
    }
    PickUpClick(table_.selection, NoSource, WasteSource, !table_.waste.empty(),
                {WastePile, WasteCode}, event, fx);
}

// --- reserve -------------------------------------------------------------------------------

void RenoRules::clickReserveDown(int, int event, GameEffects& fx)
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

void RenoRules::clickReserveUp(int, int event, GameEffects& fx)
{
    PickUpClick(table_.selection, NoSource, ReserveUpSource, table_.reserveUp != NoCard,
                {ReserveUpPile, ReserveCode}, event, fx);
}

// --- tableau -------------------------------------------------------------------------------

void RenoRules::clickTableau(int slot, int event, GameEffects& fx)
{
    const int column = slot / RenoColumnRows;
    if (slot < 0 || column >= RenoColumns)
        return;
    const int last = lastSlot(table_, column);
    if (!PickUpClick(table_.selection, NoSource, last, !table_.columns[column].empty(),
                     {TableauPile, last}, event, fx))
        moveSelectionToColumn(column, event, fx);
}

void RenoRules::moveSelectionToColumn(int column, int event, GameEffects& fx)
{
    auto& target = table_.columns[column];
    const int source = table_.selection;
    std::vector<int> moving;
    if (source >= 0) {
        // A column moves whole, from its row 0; it is never split.
        const int from = source / RenoColumnRows;
        if (from >= RenoColumns || from == column || table_.columns[from].empty())
            return;
        moving = table_.columns[from];
    } else {
        const int card = selectedCard();
        if (card == NoCard)
            return;
        moving.push_back(card);
    }

    if (target.empty()) {
        // While the reserve lasts only its face-up card fills a gap; afterwards a King from
        // the waste or the stock up. A column never moves into a gap: a lone King would only
        // change places.
        const bool legal = table_.reserveExhausted()
                               ? (source == WasteSource || source == StockUpSource)
                                     && CardRank(moving.front()) == King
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
        table_.columns[source / RenoColumnRows].clear();
    else
        removeSelected();
    target.insert(target.end(), moving.begin(), moving.end());
    table_.selection = NoSource;
}

void RenoRules::removeSelected()
{
    switch (table_.selection) {
    case WasteSource: table_.waste.pop_back(); break;
    case ReserveUpSource: table_.reserveUp = NoCard; break;
    case StockUpSource: table_.stockUp = NoCard; break;
    default:
        if (table_.selection >= 0)
            table_.columns[table_.selection / RenoColumnRows].pop_back();
        break;
    }
}

// --- foundations ---------------------------------------------------------------------------

void RenoRules::clickFoundation(int foundation, int event, GameEffects& fx)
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

int RenoRules::selectedCard() const
{
    switch (table_.selection) {
    case WasteSource: return table_.waste.empty() ? NoCard : table_.waste.back();
    case ReserveUpSource: return table_.reserveUp;
    case StockUpSource: return table_.stockUp;
    default: break;
    }
    const int source = table_.selection;
    if (source < 0 || source / RenoColumnRows >= RenoColumns)
        return NoCard;
    const auto& cards = table_.columns[source / RenoColumnRows];
    return cards.empty() ? NoCard : cards.back();
}

CardSpot RenoRules::selectedSpot() const
{
    switch (table_.selection) {
    case WasteSource: return {WastePile, WasteCode};
    case ReserveUpSource: return {ReserveUpPile, ReserveCode};
    case StockUpSource: return {StockUpPile, StockUpCode};
    case NoSource: return {};
    default: return {TableauPile, table_.selection};
    }
}

bool RenoRules::isSelectedAt(CardSpot spot) const
{
    switch (spot.pile) {
    case WastePile: return table_.selection == WasteSource;
    case ReserveUpPile: return table_.selection == ReserveUpSource;
    case StockUpPile: return table_.selection == StockUpSource;
    case TableauPile:
        return table_.selection >= 0 && spot.posCode >= 0
               && spot.posCode < RenoColumns * RenoColumnRows
               && table_.selection == lastSlot(table_, spot.posCode / RenoColumnRows);
    default: return false;
    }
}

int RenoRules::playableCardAt(CardSpot spot) const
{
    switch (spot.pile) {
    case WastePile: return table_.waste.empty() ? NoCard : table_.waste.back();
    case ReserveUpPile: return table_.reserveUp;
    case StockUpPile: return table_.stockUp;
    case TableauPile:
        if (spot.posCode >= 0 && spot.posCode < RenoColumns * RenoColumnRows) {
            const auto& cards = table_.columns[spot.posCode / RenoColumnRows];
            return cards.empty() ? NoCard : cards.back();
        }
        return NoCard;
    default: return NoCard;
    }
}

std::optional<CardSpot> RenoRules::foundationTarget() const
{
    const int f = table_.foundations.firstTaking(selectedCard());
    if (f < 0)
        return std::nullopt;
    return CardSpot{FoundationPile, f};
}

bool RenoRules::autoPlayPrepare(GameEffects& fx)
{
    bool turned = false;
    if (table_.stockUp == NoCard && !table_.stock.empty()) {
        clickStock(StockCode, Programmatic, fx);
        turned = true;
    }
    if (table_.reserveUp == NoCard && !table_.reserve.empty()) {
        clickReserveDown(ReserveCode, Programmatic, fx);
        turned = true;
    }
    return turned;
}

std::optional<CardSpot> RenoRules::autoPlayCandidate(int group, int limit) const
{
    const auto goesUp = [&](int card) {
        return IsAutoPlayCandidate(card, limit) && table_.foundations.firstTaking(card) >= 0;
    };
    switch (group) {
    case 0:
        for (int c = 0; c < RenoColumns; ++c)
            if (!table_.columns[c].empty() && goesUp(table_.columns[c].back()))
                return CardSpot{TableauPile, lastSlot(table_, c)};
        break;
    case 1:
        if (!table_.waste.empty() && goesUp(table_.waste.back()))
            return CardSpot{WastePile, WasteCode};
        break;
    case 2:
        if (goesUp(table_.reserveUp))
            return CardSpot{ReserveUpPile, ReserveCode};
        break;
    case 3:
        if (goesUp(table_.stockUp))
            return CardSpot{StockUpPile, StockUpCode};
        break;
    default: break;
    }
    return std::nullopt;
}

std::string RenoRules::dump() const
{
    std::ostringstream out;
    const auto list = [&](const std::vector<int>& cards) {
        for (int card : cards)
            out << ' ' << CardText(card);
    };
    out << "stock:";
    list(table_.stock.cards);
    out << " | up " << CardText(table_.stockUp) << "\nwaste:";
    list(table_.waste);
    out << "\nreserve:";
    list(table_.reserve.cards);
    out << " | up " << CardText(table_.reserveUp) << "\nfoundations:";
    for (int card : table_.foundations.top)
        out << ' ' << CardText(card);
    for (int c = 0; c < RenoColumns; ++c) {
        out << "\ncolumn " << c << ':';
        list(table_.columns[c]);
    }
    out << "\nselection " << table_.selection << ", score " << score() << '\n';
    return out.str();
}
