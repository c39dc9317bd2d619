/*
 * Applies Pyramid's card callbacks to a PyramidTable. A click on a pyramid card or on the open
 * card goes through clickFreeCard. That method removes a King at once, toggles the selection, or
 * tries to pair the card with the selection through pairWithSelection. A discard click selects the
 * top, pairs it, or takes the open card onto the pile. A pair scores 2 and a King scores 1. The
 * stock turns its cards into the open place.
 */
#include "games/pyramid/PyramidRules.h"

#include "table/CardId.h"

#include <sstream>

namespace {
constexpr int King = 12;
}

int PyramidRules::rowOf(int position)
{
    int row = 0;
    // Rows begin at the triangle numbers 0, 1, 3, 6, 10 and so on. For example, position 7 is row
    // 3, because 6 ≤ 7 < 10.
    while ((row + 1) * (row + 2) / 2 <= position)
        ++row;
    return row;
}

void PyramidRules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = PyramidTable();
    int counter = int(deck.size());
    // The first 28 cards from the deck's end fill the pyramid apex first, and the rest become the
    // stock; a 52-card deck leaves 24.
    for (int p = 0; p < PyramidCards && counter > 0; ++p)
        table_.pyramid[p] = deck[--counter];
    table_.stock.cards.assign(deck.begin(), deck.begin() + counter);
}

void PyramidRules::onCard(int pile, int posCode, int, GameEffects& fx)
{
    switch (pile) {
    case PyramidPile: clickPyramid(posCode, fx); break;
    case OpenPile: clickOpen(fx); break;
    case DiscardPile: clickDiscard(fx); break;
    case StockPile: clickStock(fx); break;
    default: break;
    }
}

bool PyramidRules::enabled(int position) const
{
    if (position < 0 || position >= PyramidCards || table_.pyramid[position] == NoCard)
        return false;
    const int row = rowOf(position);
    // Position p in row r is covered by positions p + r + 1 and p + r + 2; for example, position 1
    // is covered by 3 and 4. A covering card that is itself selected does not block, so it can
    // pair with the card it covers.
    for (int cover : {position + row + 1, position + row + 2}) {
        if (cover < PyramidCards && table_.pyramid[cover] != NoCard
            && table_.selection != cover)
            return false;
    }
    return true;
}

int PyramidRules::selectedCard() const
{
    const int s = table_.selection;
    if (s == OpenSource)
        return table_.open;
    if (s == DiscardSource)
        return table_.discard.empty() ? NoCard : table_.discard.back();
    if (s >= 0 && s < PyramidCards)
        return table_.pyramid[s];
    return NoCard;
}

bool PyramidRules::pairWithSelection(int clicked, GameEffects& fx)
{
    const int selected = selectedCard();
    if (selected == NoCard || clicked == NoCard
        || CardRank(selected) + CardRank(clicked) + 2 != 13)
        return false;
    fx.saveBackUp();
    fx.playSound("oneplus.wav");
    // Only the selected card is removed here. When true is returned, the caller removes the
    // clicked card.
    const int s = table_.selection;
    if (s == OpenSource)
        table_.open = NoCard;
    else if (s == DiscardSource)
        table_.discard.pop_back();
    else
        table_.pyramid[s] = NoCard;
    table_.selection = NoSelection;
    table_.score += 2;
    return true;
}

bool PyramidRules::clickFreeCard(int card, int source, GameEffects& fx)
{
    // With another source selected, the click is a pairing attempt. A failed pair changes nothing
    // and keeps the selection.
    if (table_.selection != NoSelection && table_.selection != source)
        return pairWithSelection(card, fx);
    if (table_.selection == source) {
        fx.playSound("unselect.wav");
        table_.selection = NoSelection;
        return false;
    }
    // A King needs no partner and scores 1. The caller clears its place because true is returned.
    if (CardRank(card) == King) {
        fx.saveBackUp();
        fx.playSound("oneplus.wav");
        table_.score += 1;
        return true;
    }
    fx.playSound("select.wav");
    table_.selection = source;
    return false;
}

void PyramidRules::clickPyramid(int position, GameEffects& fx)
{
    if (!enabled(position))
        return;
    if (clickFreeCard(table_.pyramid[position], position, fx))
        table_.pyramid[position] = NoCard;
}

void PyramidRules::clickOpen(GameEffects& fx)
{
    if (table_.open == NoCard)
        return;
    if (clickFreeCard(table_.open, OpenSource, fx))
        table_.open = NoCard;
}

void PyramidRules::clickDiscard(GameEffects& fx)
{
    const bool empty = table_.discard.empty();
    const int s = table_.selection;
    // With nothing selected, or with the discard top itself selected, the click toggles the top's
    // selection. An empty pile ignores the click.
    if (s == NoSelection || s == DiscardSource) {
        if (empty)
            return;
        fx.playSound(s == DiscardSource ? "unselect.wav" : "select.wav");
        table_.selection = s == DiscardSource ? NoSelection : DiscardSource;
        return;
    }
    // pairWithSelection removes the selected card, and this caller then pops the discard top that
    // it paired with.
    if (!empty && pairWithSelection(table_.discard.back(), fx)) {
        table_.discard.pop_back();
        return;
    }
    // Only the open card can be laid on the pile. Onto the empty place the move can be taken
    // back on its own; onto other cards it goes back with whatever came before it.
    if (s != OpenSource)
        return;
    if (empty)
        fx.saveBackUp();
    fx.playSound("one_move.wav");
    table_.discard.push_back(table_.open);
    table_.open = NoCard;
    table_.selection = NoSelection;
}

void PyramidRules::clickStock(GameEffects& fx)
{
    if (stockEnabled())
        turnStock(fx);
}

void PyramidRules::turnStock(GameEffects& fx)
{
    bool last = false;
    // The turned card replaces the open card, and last reports that the stock's final card was
    // turned.
    table_.open = table_.stock.turn(&last);
    if (last)
        fx.playSound("sstop.wav");
}

bool PyramidRules::autoPlayPrepare(GameEffects& fx)
{
    // Turning the stock is AutoPlay's preparation; false means the stock may not be turned now.
    if (!stockEnabled())
        return false;
    turnStock(fx);
    return true;
}

std::string PyramidRules::dump() const
{
    std::ostringstream out;
    for (int r = 0; r < PyramidRows; ++r) {
        // Indents each row by two spaces for every row below it, so the pyramid prints as a
        // triangle with '*' before the selected card.
        out << std::string(size_t(2 * (PyramidRows - 1 - r)), ' ');
        for (int p = r * (r + 1) / 2; p <= r * (r + 1) / 2 + r; ++p)
            out << (p == table_.selection ? '*' : ' ') << CardText(table_.pyramid[p]) << ' ';
        out << '\n';
    }
    out << "stock";
    for (int c : table_.stock.cards)
        out << ' ' << CardText(c);
    out << "\nopen " << (table_.selection == OpenSource ? "*" : "") << CardText(table_.open)
        << "\ndiscard";
    for (int c : table_.discard)
        out << ' ' << CardText(c);
    if (table_.selection == DiscardSource)
        out << " *";
    out << "\nselection " << table_.selection << " score " << table_.score << '\n';
    return out.str();
}
