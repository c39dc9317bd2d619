/*
 * Holds the Golf table and applies clicks to it. deal fills the tableau and the stock, and onCard
 * routes by pile to clickTableau or clickStock. Each move first asks GameEffects for a backup,
 * then plays its sound and changes the table. playable and foundationTakes decide tableau moves,
 * and the layout also uses playable to enable cards. dump writes the state as text.
 */
#include "games/golf/GolfRules.h"

#include "table/CardId.h"

#include <cstdlib>
#include <sstream>

namespace {
constexpr int King = 12;
}

void GolfRules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = GolfTable();
    int counter = int(deck.size());
    // Deals from the deck's end. With 52 cards the counter ends at 17, so deck[0] to deck[16]
    // become the stock. A shorter deck stops the loop early: the later positions keep NoCard and
    // the stock is empty.
    for (int p = 0; p < GolfTableauCards && counter > 0; ++p)
        table_.tableau[p] = deck[--counter];
    table_.stock.cards.assign(deck.begin(), deck.begin() + counter);
}

void GolfRules::onCard(int pile, int posCode, int, GameEffects& fx)
{
    switch (pile) {
    case TableauPile: clickTableau(posCode, fx); break;
    case StockPile: clickStock(fx); break;
    default: break; // the foundation does nothing
    }
}

bool GolfRules::playable(int position) const
{
    if (position < 0 || position >= GolfTableauCards || table_.tableau[position] == NoCard)
        return false;
    // The card below lies one row on, seven positions further. Positions 28 to 34 are the last row
    // (28 + 7 = 35), so nothing lies below them.
    const int below = position + GolfColumns;
    return below >= GolfTableauCards || table_.tableau[below] == NoCard;
}

bool GolfRules::foundationTakes(int card) const
{
    const int top = table_.foundationTop;
    // An empty foundation takes no column card, so the first card on it always comes from the
    // stock.
    if (card == NoCard || top == NoCard || CardRank(top) == King)
        return false;
    // For example, a top of rank index 0 takes only rank index 1. A card of rank index 12 does not
    // go on it, because the difference is 12.
    return std::abs(CardRank(card) - CardRank(top)) == 1;
}

void GolfRules::clickTableau(int position, GameEffects& fx)
{
    if (!playable(position) || !foundationTakes(table_.tableau[position]))
        return;
    fx.saveBackUp();
    fx.playSound("oneplus.wav");
    table_.foundationTop = table_.tableau[position];
    table_.tableau[position] = NoCard;
    ++table_.foundationCount;
}

void GolfRules::clickStock(GameEffects& fx)
{
    // An exhausted stock shows only its mark, which has no callback; nothing is left to turn.
    if (table_.stock.empty())
        return;
    fx.saveBackUp();
    fx.playSound("one_move.wav");
    bool last = false;
    table_.foundationTop = table_.stock.turn(&last);
    ++table_.foundationCount;
    if (last)
        fx.playSound("sstop.wav");
}

std::string GolfRules::dump() const
{
    std::ostringstream out;
    for (int p = 0; p < GolfTableauCards; ++p) {
        out << ' ' << CardText(table_.tableau[p]);
        if (p % GolfColumns == GolfColumns - 1)
            out << '\n';
    }
    out << "stock";
    for (int c : table_.stock.cards)
        out << ' ' << CardText(c);
    out << "\nfoundation " << CardText(table_.foundationTop) << " (" << table_.foundationCount
        << " cards)\n";
    return out.str();
}
