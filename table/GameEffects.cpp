/*
 * The default mid-game shuffle: ShuffleDeck reorders the cards in place.
 */
#include "table/GameEffects.h"

#include "core/Random.h"

void GameEffects::shuffle(std::vector<int>& cards)
{
    ShuffleDeck(cards.data(), int(cards.size()));
}
