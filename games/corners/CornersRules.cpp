/*
 * Implements Corners' moves over CornersTable: dealing, routing clicks by pile, turning the stock,
 * moving the selected card, and answering the framework about spots, selection and AutoPlay. A
 * click that PickUpClick does not handle may be a placement: selectedCard reads the source stored
 * in selection (a tableau place, the open card or the discard top), and takeSelectedCard removes
 * it and clears the selection. Corners judge cards through cornerRule and the baseRank fixed at
 * the deal; tableau places judge through tableauTakes.
 */
#include "games/corners/CornersRules.h"

#include "table/CardId.h"

#include <sstream>

FoundationRule CornersRules::cornerRule()
{
    FoundationRule rule;
    rule.baseRank = FoundationRule::AnyRank; // fixed by the deal, passed in each time
    rule.step = 1;
    rule.wrap = true;
    rule.sameSuit = true;
    rule.size = 13;
    return rule;
}

bool CornersRules::tableauTakes(int top, int card)
{
    // A value outside 0..51, NoCard included, is refused.
    if (card < 0 || card > 51)
        return false;
    if (top == NoCard)
        return true;
    // A card goes one rank below the top, wrapping. A Five (4) goes on a Six (5), and a King (12)
    // on an Ace (0), since 13 % 13 = 0.
    return (CardRank(card) + 1) % 13 == CardRank(top);
}

void CornersRules::deal(const std::vector<int>& deck, GameEffects& fx)
{
    // The table is reset first, so a new deal keeps no earlier state.
    table_ = CornersTable();
    int counter = int(deck.size());
    // Place 0 and the five tableau places take one card each from the deck's end; corners 2, 6 and
    // 8 take none. A 52-card deck leaves 46 cards for the stock, and a short deck simply stops
    // early.
    for (int g = 0; g < CornersPlaces && counter > 0; ++g)
        if (g == 0 || !IsCornersCorner(g))
            table_.places[g].push_back(deck[--counter]);
    if (!table_.places[0].empty())
        table_.baseRank = CardRank(table_.places[0].front());
    table_.stock.cards.assign(deck.begin(), deck.begin() + counter);
    // A deal that leaves no stock plays the stop sound at once.
    if (table_.stock.empty())
        fx.playSound("sstop.wav");
}

int CornersRules::score() const
{
    int n = 0;
    // Each corner card counts, including the first card dealt, so a fresh deal scores 1.
    for (int c : CornersCorners)
        n += int(table_.places[c].size());
    return n;
}

void CornersRules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    switch (pile) {
    case Grid: clickGrid(posCode, event, fx); break;
    case Open: clickOpen(event, fx); break;
    case Discard: clickDiscard(event, fx); break;
    case Stock: clickStock(fx); break;
    default: break;
    }
}

// --- stock and selection -------------------------------------------------------------------

void CornersRules::clickStock(GameEffects& fx)
{
    // Turning the stock is never taken back by itself and plays no sound of its own.
    if (table_.open != NoCard || table_.stock.empty())
        return;
    bool last = false;
    // turn sets `last` when it took the final stock card.
    table_.open = table_.stock.turn(&last);
    if (last)
        fx.playSound("sstop.wav");
}

void CornersRules::clickOpen(int event, GameEffects& fx)
{
    PickUpClick(table_.selection, NoSource, OpenSource, table_.open != NoCard, {Open, OpenCode},
                event, fx);
}

void CornersRules::clickDiscard(int event, GameEffects& fx)
{
    // When PickUpClick did not handle the click, the only placement allowed is the open card onto
    // the discard.
    if (PickUpClick(table_.selection, NoSource, DiscardSource, !table_.discard.empty(),
                    {Discard, DiscardCode}, event, fx))
        return;
    // Only the open card goes on the discard pile.
    if (table_.selection != OpenSource || table_.open == NoCard)
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound("one_move.wav");
    table_.discard.push_back(table_.open);
    table_.open = NoCard;
    table_.selection = NoSource;
}

void CornersRules::clickGrid(int place, int event, GameEffects& fx)
{
    if (place < 0 || place >= CornersPlaces)
        return;
    // A corner is only a target, so clicking one never selects it.
    if (IsCornersCorner(place))
        moveToCorner(place, event, fx);
    else
        clickTableau(place, event, fx);
}

void CornersRules::clickTableau(int place, int event, GameEffects& fx)
{
    auto& pile = table_.places[place];
    if (PickUpClick(table_.selection, NoSource, place, !pile.empty(), {Grid, place}, event, fx))
        return;
    const int card = selectedCard();
    // An empty pile passes NoCard as its top, so tableauTakes accepts any valid card there.
    if (card == NoCard || !tableauTakes(pile.empty() ? NoCard : pile.back(), card))
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound("one_move.wav");
    pile.push_back(card);
    takeSelectedCard();
}

// --- corners -------------------------------------------------------------------------------

bool CornersRules::cornerTakes(int place, int card) const
{
    if (!IsCornersCorner(place))
        return false;
    const auto& pile = table_.places[place];
    // The corner is rebuilt as a FoundationPile from its top card and its count; an empty corner
    // gives NoCard and 0.
    const FoundationPile corner{pile.empty() ? NoCard : pile.back(), int(pile.size())};
    return corner.takes(cornerRule(), card, table_.baseRank);
}

int CornersRules::firstCornerTaking(int card) const
{
    // Corners are tried in the order 0, 2, 6, 8; when several would take the card, the first one
    // wins.
    for (int c : CornersCorners)
        if (cornerTakes(c, card))
            return c;
    return -1;
}

void CornersRules::moveToCorner(int corner, int event, GameEffects& fx)
{
    const int card = selectedCard();
    // With no selection, or a refusing corner, nothing changes and no snapshot is taken.
    if (card == NoCard || !cornerTakes(corner, card))
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound("oneplus.wav");
    table_.places[corner].push_back(card);
    takeSelectedCard();
}

int CornersRules::selectedCard() const
{
    const int s = table_.selection;
    if (s == OpenSource)
        return table_.open;
    if (s == DiscardSource)
        return table_.discard.empty() ? NoCard : table_.discard.back();
    // A corner place never counts as a source, even if selection holds its number.
    if (s >= 0 && s < CornersPlaces && !IsCornersCorner(s) && !table_.places[s].empty())
        return table_.places[s].back();
    return NoCard;
}

void CornersRules::takeSelectedCard()
{
    const int s = table_.selection;
    // This must follow a successful selectedCard, because nothing here checks for an empty pile.
    if (s == OpenSource)
        table_.open = NoCard;
    else if (s == DiscardSource)
        table_.discard.pop_back();
    else
        table_.places[s].pop_back();
    table_.selection = NoSource;
}

// --- questions the framework asks ----------------------------------------------------------

int CornersRules::playableCardAt(CardSpot spot) const
{
    switch (spot.pile) {
    case Open: return table_.open;
    case Discard: return table_.discard.empty() ? NoCard : table_.discard.back();
    case Grid:
        if (spot.posCode >= 0 && spot.posCode < CornersPlaces && !IsCornersCorner(spot.posCode)
            && !table_.places[spot.posCode].empty())
            return table_.places[spot.posCode].back();
        return NoCard;
    default: return NoCard;
    }
}

bool CornersRules::isSelectedAt(CardSpot spot) const
{
    switch (spot.pile) {
    case Open: return table_.selection == OpenSource;
    case Discard: return table_.selection == DiscardSource;
    // Negative selections (OpenSource, DiscardSource, NoSource) can never match a grid posCode.
    case Grid: return table_.selection >= 0 && table_.selection == spot.posCode;
    default: return false;
    }
}

CardSpot CornersRules::selectedSpot() const
{
    const int s = table_.selection;
    if (s == OpenSource)
        return {Open, OpenCode};
    if (s == DiscardSource)
        return {Discard, DiscardCode};
    // Any non-negative selection is a grid place.
    if (s >= 0)
        return {Grid, s};
    return {};
}

std::optional<CardSpot> CornersRules::foundationTarget() const
{
    const int c = firstCornerTaking(selectedCard());
    if (c < 0)
        return std::nullopt;
    return CardSpot{Grid, c};
}

bool CornersRules::autoPlayPrepare(GameEffects& fx)
{
    if (table_.open != NoCard || table_.stock.empty())
        return false;
    clickStock(fx);
    return true;
}

std::optional<CardSpot> CornersRules::autoPlayCandidate(int group, int) const
{
    if (group < 0 || group >= AutoPlayGroups || !table_.stock.empty() || table_.open != NoCard
        || !table_.discard.empty())
        return std::nullopt;
    // For example, group 13 gives tableau index 3 and corner index 1, so place 5 is tried against
    // corner 2.
    const int place = CornersTableau[group / 4];
    const int corner = CornersCorners[group % 4];
    const auto& pile = table_.places[place];
    // An empty corner is never a target for AutoPlay, even when the card could start it.
    if (pile.empty() || table_.places[corner].empty() || !cornerTakes(corner, pile.back()))
        return std::nullopt;
    return CardSpot{Grid, place};
}

std::string CornersRules::dump() const
{
    std::ostringstream out;
    out << "stock:";
    for (int card : table_.stock.cards)
        out << ' ' << CardText(card);
    out << " | open " << CardText(table_.open) << "\ndiscard:";
    for (int card : table_.discard)
        out << ' ' << CardText(card);
    for (int g = 0; g < CornersPlaces; ++g) {
        out << "\nplace " << g << ':';
        for (int card : table_.places[g])
            out << ' ' << CardText(card);
    }
    // The base rank prints one higher, so an Ace shows as 1.
    out << "\nbase rank " << table_.baseRank + 1 << ", selection " << table_.selection
        << ", score " << score() << '\n';
    return out.str();
}
