/*
 * Reno's stock-side rules. The stock turns one card at a time into stockUp, and that card is
 * either played through the shared ReserveColumnsRules or discarded onto the waste, whose top can
 * be picked up in turn. onCard routes each callback by pile; the reserve, tableau and foundation
 * clicks belong to the shared base. The own* methods describe the waste and stockUp to the shared
 * rules as selection sources, each with its card, spot and removal. AutoPlay first turns cards in
 * autoPlayPrepare, then asks autoPlayCandidate for one card per group.
 */
#include "games/reno/RenoRules.h"

#include <sstream>

void RenoRules::deal(const std::vector<int>& deck, GameEffects&)
{
    // dealColumnsAndReserve returns how many cards are still undealt at the start of the deck.
    // Those cards keep their order, so the last of them becomes the stock top.
    const int left = dealColumnsAndReserve(deck, RenoReserveSize);
    table_.stock.cards.assign(deck.begin(), deck.begin() + left);
}

void RenoRules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    // Any other pile value is ignored.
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
    // Programmatic turns, as autoPlayPrepare makes them, take no undo snapshot.
    if (event != Programmatic)
        fx.saveBackUp();
    bool last = false;
    // turn reports through last whether this was the stock's final card.
    table_.stockUp = table_.stock.turn(&last);
    if (last)
        fx.playSound("sstop.wav"); // gone through once: no redeal
}

void RenoRules::clickStockUp(int, int event, GameEffects& fx)
{
    // The shared PickUpClick handles the selection, with stockUp as the source; it is told whether
    // a card is actually turned.
    PickUpClick(table_.selection, NoSource, StockUpSource, table_.stockUp != NoCard,
                {StockUpPile, StockUpCode}, event, fx);
}

void RenoRules::clickWaste(int, int event, GameEffects& fx)
{
    // A double click never discards. The discard happens only when the turned stock card is the
    // current selection.
    if (event != DoubleClick && table_.selection == StockUpSource && table_.stockUp != NoCard) {
        // A discard: the turned stock card goes onto the waste, the only card that can.
        if (event != Programmatic)
            fx.saveBackUp();
        fx.playSound("one_move.wav");
        table_.waste.push_back(table_.stockUp);
        table_.stockUp = NoCard;
        // The selection is cleared because the selected card has just left its place.
        table_.selection = NoSource;
        return;
    }
    // Otherwise the waste acts as a pick-up source of its own, available only when it is not
    // empty.
    PickUpClick(table_.selection, NoSource, WasteSource, !table_.waste.empty(),
                {WastePile, WasteCode}, event, fx);
}

// Only the waste and the stock-up have sources here; every other pile answers NoSource.
int RenoRules::ownSourceAt(int pile) const
{
    switch (pile) {
    case WastePile: return WasteSource;
    case StockUpPile: return StockUpSource;
    default: return NoSource;
    }
}

int RenoRules::ownCard(int source) const
{
    switch (source) {
    // An empty waste yields NoCard, so the shared rules see nothing to move.
    case WasteSource: return table_.waste.empty() ? NoCard : table_.waste.back();
    case StockUpSource: return table_.stockUp;
    default: return NoCard;
    }
}

CardSpot RenoRules::ownSpot(int source) const
{
    switch (source) {
    case WasteSource: return {WastePile, WasteCode};
    case StockUpSource: return {StockUpPile, StockUpCode};
    // Unknown sources get a default CardSpot.
    default: return {};
    }
}

void RenoRules::takeOwn(int source)
{
    // Called once the shared rules have moved the card away. An empty waste or an unknown source
    // leaves the table unchanged.
    if (source == WasteSource && !table_.waste.empty())
        table_.waste.pop_back();
    else if (source == StockUpSource)
        table_.stockUp = NoCard;
}

// --- AutoPlay and the dump ------------------------------------------------------------------

bool RenoRules::autoPlayPrepare(GameEffects& fx)
{
    // The stock and the reserve may both turn in one call. Each turn is made as Programmatic, so
    // neither takes a snapshot.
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
    // Groups 0 to 3 match AutoPlayGroups. limit is passed on to every goesUp check.
    switch (group) {
    case 0: return columnGoingUp(limit);
    case 1:
        if (!table_.waste.empty() && goesUp(table_.waste.back(), limit))
            return CardSpot{WastePile, WasteCode};
        return std::nullopt;
    case 2: return reserveUpGoingUp(limit);
    case 3:
        if (goesUp(table_.stockUp, limit))
            return CardSpot{StockUpPile, StockUpCode};
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::string RenoRules::dump() const
{
    // Output format: "stock:" and its cards, " | up " and the turned card, a newline, "waste:" and
    // its cards, then the base's part for the rest of the table.
    std::ostringstream out;
    out << "stock:";
    DumpCards(out, table_.stock.cards);
    out << " | up " << CardText(table_.stockUp) << "\nwaste:";
    DumpCards(out, table_.waste);
    dumpBelowStock(out);
    return out.str();
}
