/*
 * Runs the rules of Calculation on a CalculationTable. deal places the fixed Ace, Two, Three and
 * Four as foundation bases and puts the rest in the stock. onCard routes each click, by pile, to
 * the stock, open card, waste or foundation handler. A move takes two clicks: the first selects
 * the open card or a waste pile, recording the source in selection, and a click on a target then
 * moves the card if the rules allow. Player moves save a backup first; Programmatic ones do not.
 */
#include "games/calculation/CalculationRules.h"

#include "table/CardId.h"

#include <algorithm>
#include <sstream>

namespace {
// Ranks run from the Ace at 0, so the King is 12.
constexpr int King = 12;
constexpr int AceOfHearts = 26, TwoOfClubs = 1, ThreeOfDiamonds = 15, FourOfSpades = 42;
} // namespace

std::vector<int> CalculationRules::fixedCards()
{
    return {AceOfHearts, TwoOfClubs, ThreeOfDiamonds, FourOfSpades};
}

FoundationRule CalculationRules::foundationRule(int foundation)
{
    FoundationRule rule;
    rule.baseRank = foundation; // Ace, Two, Three, Four
    // Step c + 1 with wrap means the Two's foundation wants 4, 6, 8, 10, Q, A, 3 and so on. size
    // 13 is the base plus twelve more cards, and any suit may follow.
    rule.step = foundation + 1;
    rule.wrap = true;
    rule.sameSuit = false;
    rule.size = 13;
    return rule;
}

void CalculationRules::deal(const std::vector<int>& deck, GameEffects& fx)
{
    // Resetting first makes a redeal start from an empty table. Each foundation starts with its
    // base card and a count of 1.
    table_ = CalculationTable();
    const std::vector<int> bases = fixedCards();
    for (int f = 0; f < 4; ++f)
        table_.foundations[f] = {bases[f], 1};
    // A deck that still holds the base cards (a tool's full deck) loses them here.
    for (int card : deck)
        if (std::find(bases.begin(), bases.end(), card) == bases.end())
            table_.stock.cards.push_back(card);
    // A deck holding only the bases leaves nothing to turn, so this plays the same sound as
    // turning the last stock card.
    if (table_.stock.empty())
        fx.playSound("sstop.wav");
}

int CalculationRules::score() const
{
    // The bases are counted, so a fresh deal scores 4 and four full foundations of 13 score 52.
    int n = 0;
    for (const FoundationPile& f : table_.foundations)
        n += f.count;
    return n;
}

std::array<int, 4> CalculationRules::playedCounts() const
{
    std::array<int, 4> counts{};
    // The base is not a played card, so a count of 1 gives 0, and max keeps a count of 0 at 0.
    for (int f = 0; f < 4; ++f)
        counts[f] = std::max(0, table_.foundations[f].count - 1);
    return counts;
}

int CalculationRules::topSlot(const CalculationTable& table, int pile)
{
    // Gives the slot of pile k's top card. An empty pile reports its first slot, which is where
    // the layout puts its placeholder.
    const int n = int(table.waste[pile].size());
    return pile * CalculationWasteSlots + (n > 0 ? n - 1 : 0);
}

bool CalculationRules::foundationTakes(int foundation, int card) const
{
    // Indices outside 0 to 3 are refused before the foundations array is indexed.
    if (foundation < 0 || foundation > 3)
        return false;
    const FoundationPile& pile = table_.foundations[foundation];
    // The King ends every foundation, whatever the count says.
    if (pile.top != NoCard && CardRank(pile.top) == King)
        return false;
    return pile.takes(foundationRule(foundation), card);
}

void CalculationRules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    switch (pile) {
    case Stock: clickStock(event, fx); break;
    case Open: clickOpen(fx); break;
    case Waste: clickWaste(posCode, event, fx); break;
    case Foundation: clickFoundation(posCode, event, fx); break;
    default: break;
    }
}

bool CalculationRules::autoPlayPrepare(GameEffects& fx)
{
    // Turns a card only when the open place is free and stock remains. A true result means a card
    // was turned, with no backup saved.
    if (table_.open != NoCard || table_.stock.empty())
        return false;
    clickStock(Programmatic, fx);
    return true;
}

// --- stock and open card -------------------------------------------------------------------

void CalculationRules::clickStock(int event, GameEffects& fx)
{
    // The stock top is only clickable while the open place is empty.
    if (table_.open != NoCard || table_.stock.empty())
        return;
    // A programmatic turn, such as the one from autoPlayPrepare, saves no backup.
    if (event != Programmatic)
        fx.saveBackUp();
    bool last = false;
    // turn sets last when it takes the final stock card.
    table_.open = table_.stock.turn(&last);
    if (last)
        fx.playSound("sstop.wav");
}

void CalculationRules::clickOpen(GameEffects& fx)
{
    // Nothing here goes up by itself: every click, a double click's too, picks the card up or
    // puts it down.
    PickUpClick(table_.selection, NoSource, OpenSource, table_.open != NoCard,
                {Open, OpenCode}, Click, fx);
}

// --- waste piles ---------------------------------------------------------------------------

void CalculationRules::clickWaste(int slot, int event, GameEffects& fx)
{
    // Slots number the positions of every pile, so slot / CalculationWasteSlots is the pile. A
    // negative slot is refused in the check below.
    const int k = slot / CalculationWasteSlots;
    if (slot < 0 || k >= CalculationWastePiles)
        return;
    auto& pile = table_.waste[k];
    // With nothing selected, a click anywhere on a non-empty pile selects that pile, which means
    // its top card.
    if (table_.selection == NoSource) {
        if (pile.empty())
            return;
        fx.playSound("select.wav");
        table_.selection = k;
        return;
    }
    if (table_.selection == k) {
        // Clicking the selected pile again deselects it only when the click lands on its top card;
        // a click on a lower card does nothing.
        if (slot == topSlot(table_, k)) {
            fx.playSound("unselect.wav");
            table_.selection = NoSource;
        }
        return;
    }
    // Waste cards go only to the foundations; the open card goes on any pile.
    if (table_.selection != OpenSource || table_.open == NoCard
        || int(pile.size()) >= CalculationWasteSlots)
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound("one_move.wav");
    // The open card joins the clicked pile, and the selection clears. The check above keeps each
    // pile at no more than CalculationWasteSlots cards.
    pile.push_back(table_.open);
    table_.open = NoCard;
    table_.selection = NoSource;
}

// --- foundations ---------------------------------------------------------------------------

int CalculationRules::selectedCard() const
{
    // Returns the card the selection refers to, or NoCard when nothing is selected or the selected
    // pile is empty.
    if (table_.selection == OpenSource)
        return table_.open;
    if (table_.selection >= 0 && table_.selection < CalculationWastePiles
        && !table_.waste[table_.selection].empty())
        return table_.waste[table_.selection].back();
    return NoCard;
}

void CalculationRules::takeSelectedCard()
{
    // The only caller, clickFoundation, gets here only after selectedCard found a card, so the
    // selection is OpenSource or a non-empty pile.
    if (table_.selection == OpenSource)
        table_.open = NoCard;
    else
        table_.waste[table_.selection].pop_back();
    table_.selection = NoSource;
}

void CalculationRules::clickFoundation(int foundation, int event, GameEffects& fx)
{
    const int card = selectedCard();
    // With no selection, or a card the foundation refuses, nothing changes and no sound plays.
    if (card == NoCard || !foundationTakes(foundation, card))
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound("oneplus.wav");
    table_.foundations[foundation].put(card);
    // card was read before this call, so the foundation already holds it by the time the source
    // drops it and the selection clears.
    takeSelectedCard();
}

std::string CalculationRules::dump() const
{
    // Builds a multi-line text picture of the table: stock and open card, each foundation's top
    // and count, each waste pile, then the selection and score.
    std::ostringstream out;
    out << "stock:";
    for (int card : table_.stock.cards)
        out << ' ' << CardText(card);
    out << " | open " << CardText(table_.open) << "\nfoundations:";
    for (const FoundationPile& f : table_.foundations)
        out << ' ' << CardText(f.top) << '/' << f.count;
    for (int k = 0; k < CalculationWastePiles; ++k) {
        out << "\nwaste " << k << ':';
        for (int card : table_.waste[k])
            out << ' ' << CardText(card);
    }
    out << "\nselection " << table_.selection << ", score " << score() << '\n';
    return out.str();
}
