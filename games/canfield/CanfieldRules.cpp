/*
 * Implements Canfield's deal, click dispatch, stock and waste handling, AutoPlay and dump. The
 * columns, the reserve and the foundations come from the ReserveColumnsRules base. The waste
 * becomes one more selection source through ownSourceAt, ownCard, ownSpot and takeOwn, which
 * answer only for WasteSource and return nothing for any other source.
 */
#include "games/canfield/CanfieldRules.h"

#include <sstream>

void CanfieldRules::deal(const std::vector<int>& deck, GameEffects&)
{
    // Cards are dealt from the deck's end, and the call returns how many remain at the front. With
    // 52 cards, 4 go to the columns and 12 to the reserve, leaving deck[0..35] for the stock.
    const int left = dealColumnsAndReserve(deck, CanfieldReserveSize);
    table_.stock.fill(std::vector<int>(deck.begin(), deck.begin() + left));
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
    // An unknown pile kind is ignored.
    default: break;
    }
}

// --- stock and waste -----------------------------------------------------------------------

void CanfieldRules::clickStock(int, int event, GameEffects& fx)
{
    DrawStock& s = table_.stock;
    // The place shows the stock top or the redeal mark, never both: the state says which.
    if (!s.exhausted()) {
        // A programmatic click takes no snapshot; a player's click saves one before anything
        // changes.
        if (event != Programmatic)
            fx.saveBackUp();
        // The waste top is about to change, so a selected waste card is dropped first.
        if (table_.selection == WasteSource)
            table_.selection = NoSource;
        // Up to three cards move one at a time, stopping as soon as deal(1) moves none; each card
        // moved plays one sound, so two cards left give two moves and two sounds.
        for (int i = 0; i < 3 && s.deal(1) == 1; ++i)
            fx.playSound("one_move.wav");
        return;
    }
    // With nothing in the waste there is nothing to redeal, and no snapshot is taken.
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

int CanfieldRules::ownCard(int source) const
{
    const std::vector<int>& waste = table_.stock.waste;
    // Only WasteSource with a non-empty waste yields a card; every other source yields NoCard.
    return source == WasteSource && !waste.empty() ? waste.back() : NoCard;
}

CardSpot CanfieldRules::ownSpot(int source) const
{
    return source == WasteSource ? CardSpot{WastePile, WasteCode} : CardSpot{};
}

void CanfieldRules::takeOwn(int source)
{
    // The pop is guarded, so taking from an empty waste does nothing.
    if (source == WasteSource && !table_.stock.waste.empty())
        table_.stock.waste.pop_back();
}

// --- AutoPlay and the dump ------------------------------------------------------------------

bool CanfieldRules::autoPlayPrepare(GameEffects& fx)
{
    // Nothing happens while a reserve card already lies up or the reserve is empty. Otherwise one
    // card is turned as a programmatic click, which takes no snapshot.
    if (table_.reserveUp != NoCard || table_.reserve.empty())
        return false;
    clickReserveDown(ReserveCode, Programmatic, fx);
    return true;
}

std::optional<CardSpot> CanfieldRules::autoPlayCandidate(int group, int limit) const
{
    // Group 0 asks the columns, group 1 the reserve up, and any other group gets nothing.
    return group == 0 ? columnGoingUp(limit) : group == 1 ? reserveUpGoingUp(limit) : std::nullopt;
}

std::string CanfieldRules::dump() const
{
    std::ostringstream out;
    out << "stock:";
    DumpCards(out, table_.stock.stock);
    // A spent stock prints "none" instead of a top card.
    out << " | top " << (table_.stock.exhausted() ? std::string("none") : CardText(table_.stock.top))
        << "\nwaste:";
    DumpCards(out, table_.stock.waste);
    // The part of the table below the stock is written by the shared base.
    dumpBelowStock(out);
    return out.str();
}
