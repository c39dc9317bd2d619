/*
 * Runs Turkish kerchief's rules. deal fills the 52 indexes, and onCard sends table clicks to
 * clickCard. A click on an uncovered card first goes to PickUpClick. When a second uncovered card
 * of equal rank is clicked, both cards come off and the score grows by 2.
 */
#include "games/turkish_kerchief/TurkishKerchiefRules.h"

#include "table/CardId.h"
#include "table/RulePieces.h"

#include <sstream>

void TurkishKerchiefRules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = TurkishKerchiefTable();
    int counter = int(deck.size());
    for (int i = 0; i < TurkishKerchiefCards && counter > 0; ++i)
        table_.cards[i] = deck[--counter];
}

void TurkishKerchiefRules::onCard(int pile, int posCode, int, GameEffects& fx)
{
    if (pile == TablePile)
        clickCard(posCode, fx);
}

bool TurkishKerchiefRules::uncovered(int index) const
{
    if (index < 0 || index >= TurkishKerchiefCards || table_.cards[index] == NoCard)
        return false;
    const int above = index + TurkishKerchiefColumns;
    // Index 45 is in the last row, since 54 is at least 52, so it is always uncovered; index 40
    // needs index 49 to be empty.
    return above >= TurkishKerchiefCards || table_.cards[above] == NoCard;
}

void TurkishKerchiefRules::clickCard(int index, GameEffects& fx)
{
    if (!uncovered(index))
        return;
    // The selected index is kept from before the PickUpClick call, which is handed
    // table_.selection, so the pair's first card is still known.
    const int selected = table_.selection;
    if (PickUpClick(table_.selection, NoSelection, index, true, {TablePile, index}, Click, fx))
        return;
    if (CardRank(table_.cards[index]) != CardRank(table_.cards[selected]))
        return; // the selection stays
    fx.saveBackUp();
    fx.playSound("oneplus.wav");
    table_.cards[index] = NoCard;
    table_.cards[selected] = NoCard;
    table_.selection = NoSelection;
    // Each pair adds 2, so a cleared table scores 52.
    table_.score += 2;
}

std::string TurkishKerchiefRules::dump() const
{
    std::ostringstream out;
    for (int i = 0; i < TurkishKerchiefCards; ++i) {
        out << (i == table_.selection ? '*' : ' ') << CardText(table_.cards[i]);
        if (i % TurkishKerchiefColumns == TurkishKerchiefColumns - 1)
            out << '\n';
    }
    out << "\nselection " << table_.selection << " score " << table_.score << '\n';
    return out.str();
}
