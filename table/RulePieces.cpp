/*
 * Plain operations on the shared rule pieces. The draw stock keeps its next card apart in top, and
 * fill, deal and redeal each refill it through takeTop. A foundation checks its count, then rank
 * and suit. PickUpClick chooses between picking up, putting down and leaving the move to the game.
 */
#include "table/RulePieces.h"

#include "table/CardId.h"
#include "table/GameEffects.h"

#include <algorithm>

void DrawStock::fill(std::vector<int> cards)
{
    stock = std::move(cards);
    waste.clear();
    takeTop();
}

void DrawStock::takeTop()
{
    if (stock.empty()) {
        top = NoCard;
        return;
    }
    top = stock.back();
    stock.pop_back();
}

int DrawStock::deal(int count)
{
    int moved = 0;
    for (; moved < count && top != NoCard; ++moved) {
        waste.push_back(top);
        takeTop();
    }
    return moved;
}

bool DrawStock::redeal()
{
    if (waste.empty() || top != NoCard || !stock.empty())
        return false;
    // Reversing the waste makes the first card dealt the last in the stock, so takeTop brings it
    // up first: waste A,B,C becomes stock C,B,A with A as the new top.
    stock.assign(waste.rbegin(), waste.rend());
    waste.clear();
    takeTop();
    return true;
}

int TurnPile::turn(bool* last)
{
    if (cards.empty()) {
        if (last)
            *last = false;
        return NoCard;
    }
    const int card = cards.back();
    cards.pop_back();
    if (last)
        *last = cards.empty();
    return card;
}

FanPlaces FanOf(int pileSize, int shown)
{
    FanPlaces fan;
    if (pileSize <= 0 || shown <= 0)
        return fan;
    // With pileSize 5 and shown 3, the fanned indexes are 2, 3 and 4, and the edge is index 2, the
    // lowest fanned card shown again under the fan.
    const int n = std::min(pileSize, shown);
    for (int i = pileSize - n; i < pileSize; ++i)
        fan.fanned.push_back(i);
    if (pileSize > n)
        fan.edge = pileSize - n;
    return fan;
}

int FoundationRule::nextRank(int rank) const
{
    const int next = rank + step;
    if (next <= 12)
        return next;
    // With step 1 and a wrap, a King (12) is followed by the Ace: 13 - 13 = 0.
    return wrap ? next - 13 : -1;
}

bool FoundationPile::takes(const FoundationRule& rule, int card, int baseRank) const
{
    if (card < 0 || card > 51 || count >= rule.size)
        return false;
    // An empty pile takes the base fixed during the game if one is given, or else the rule's base;
    // AnyRank in both accepts any card.
    if (top == NoCard) {
        const int base = baseRank != FoundationRule::AnyRank ? baseRank : rule.baseRank;
        return base == FoundationRule::AnyRank || CardRank(card) == base;
    }
    if (rule.sameSuit && CardSuit(card) != CardSuit(top))
        return false;
    return CardRank(card) == rule.nextRank(CardRank(top));
}

bool PickUpClick(int& selection, int none, int me, bool occupied, CardSpot spot, int event,
                 GameEffects& fx)
{
    if (event == DoubleClick) {
        if (occupied && (selection == none || selection == me))
            fx.sendToFoundation(spot);
        return true;
    }
    if (selection == none) {
        if (occupied) {
            fx.playSound("select.wav");
            selection = me;
        }
        return true;
    }
    if (selection == me && occupied) {
        fx.playSound("unselect.wav");
        selection = none;
        return true;
    }
    return false;
}
