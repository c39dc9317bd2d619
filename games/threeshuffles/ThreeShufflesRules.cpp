/*
 * Implements the 3 shuffles rules on a Table value and a selection that is a fan index, NoSource
 * or DrawnSource. onCard routes each callback by pile: fan and foundation clicks move the selected
 * top card, and the two buttons start a shuffle or a draw. A shuffle gathers every fan into
 * table_.redeal and queues one RedealPile call per card; each call comes back through onCard to
 * dealNext. While redeal is non-empty, every player click is ignored. A draw sets drawMode so the
 * next fan click opens the card choice; the chosen card becomes table_.drawn and stays selected
 * until it is played or Draw is pressed again.
 */
#include "games/threeshuffles/ThreeShufflesRules.h"

#include "core/Texts.h"
#include "table/CardId.h"
#include "table/DrawCard.h"
#include "table/RulePieces.h"

#include <sstream>

namespace three_shuffles {

namespace {

bool FollowsOnFan(int card, int fanTop)
{
    // Negative values never fit, so an empty selection or empty fan matches nothing; otherwise the
    // suits must match and the fan top's rank must be exactly one above the card's.
    return card >= 0 && fanTop >= 0 && CardSuit(card) == CardSuit(fanTop)
           && CardRank(fanTop) == CardRank(card) + 1;
}

} // namespace

void Rules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = Table();
    selection_ = NoSource;
    // Counts down from the deck's end: with 48 cards fan 0 takes deck[47], deck[46], deck[45] and
    // fan 15 takes deck[2], deck[1], deck[0]; a shorter deck leaves the last fans short or empty.
    int counter = int(deck.size());
    for (int f = 0; f < FanCount; ++f)
        for (int k = 0; k < FanSize && counter > 0; ++k)
            table_.fans[f].push_back(deck[--counter]);
}

void Rules::clearSelection()
{
    // A drawn card stays selected while it waits: it is the selection until it is played or
    // put back.
    selection_ = table_.drawn != NoCard ? DrawnSource : NoSource;
}

void Rules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    switch (pile) {
    case FanPile: clickFan(posCode, event, fx); break;
    case FoundationPile: clickFoundation(posCode, event, fx); break;
    case ButtonPile:
        if (posCode == ShuffleCode)
            clickShuffle(event, fx);
        else if (posCode == DrawCode)
            clickDraw(event, fx);
        break;
    case RedealPile:
        // clickShuffle queues one call of this spot per card to redeal; only a Programmatic event
        // deals, so any other event on it does nothing.
        if (event == Programmatic)
            dealNext();
        break;
    default: break; // the drawn card cannot be unselected by clicking it
    }
}

// --- fans --------------------------------------------------------------------------------

void Rules::clickFan(int fan, int event, GameEffects& fx)
{
    // During a redeal the fans are half dealt, so fan clicks, including right clicks, are ignored
    // until the last card lands.
    if (redealing() || fan < 0 || fan >= FanCount)
        return;
    auto& cards = table_.fans[fan];
    // A right click only shows the fan, empty or not, and changes nothing.
    if (event == RightClick) {
        lookAt(fan, fx);
        return;
    }
    // Draw mode is spent by this click even when drawFrom finds the fan empty, so the player must
    // press Draw again.
    if (table_.drawMode) {
        table_.drawMode = false;
        drawFrom(fan, fx);
        return;
    }
    if (cards.empty())
        return; // an empty fan takes nothing
    // PickUpClick gets the click first; only when it returns false does the click go on as a move
    // of the selected card onto this fan.
    if (PickUpClick(selection_, NoSource, fan, true, {FanPile, fan}, event, fx))
        return;
    const int card = selectedCard();
    // selectedCard() can be the drawn card or the selected fan's top; FollowsOnFan rejects it when
    // nothing is selected.
    if (!FollowsOnFan(card, cards.back()))
        return;
    // Programmatic moves save no BackUp; a drawn card's play drops it, so undo cannot bring the
    // draw back.
    if (selection_ == DrawnSource)
        fx.dropBackUp(); // playing the drawn card is never taken back
    else if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound("one_move.wav");
    // The card was copied into card first, since takeSelectedAway pops it off its source fan
    // before it is pushed here.
    takeSelectedAway(fx);
    cards.push_back(card);
    selection_ = NoSource;
}

void Rules::lookAt(int fan, GameEffects& fx) const
{
    // A copy goes into the dialog callback, so the dialog shows the fan as it was at the click.
    const std::vector<int> cards = table_.fans[fan];
    fx.askDialog([cards](QWidget* parent) { return TDrawCard::LookAtStack(parent, cards); });
}

// --- foundations ---------------------------------------------------------------------------

void Rules::clickFoundation(int foundation, int event, GameEffects& fx)
{
    // There are four foundations, 0 to 3; a click with nothing selected is ignored.
    if (redealing() || selection_ == NoSource || foundation < 0 || foundation > 3)
        return;
    const int card = selectedCard();
    if (!table_.foundations.takes(foundation, card))
        return;
    if (selection_ == DrawnSource)
        fx.dropBackUp();
    else if (event != Programmatic)
        fx.saveBackUp();
    // Same BackUp rule as a move onto a fan: dropped for the drawn card, saved only for a player's
    // own click.
    fx.playSound("oneplus.wav");
    takeSelectedAway(fx);
    table_.foundations.put(foundation, card);
    selection_ = NoSource;
}

void Rules::takeSelectedAway(GameEffects&)
{
    // With DrawnSource the card lives only in table_.drawn, so nothing is popped from a fan.
    if (selection_ == DrawnSource) {
        // Played: it is gone from the table, and with it the only draw of the game.
        table_.drawn = NoCard;
        table_.drawnFan = -1;
        table_.drawnPosition = -1;
        table_.drawUsed = true;
        return;
    }
    // Here selection_ is a fan index, and the card being moved is that fan's top.
    auto& cards = table_.fans[selection_];
    if (!cards.empty())
        cards.pop_back();
}

// --- shuffle -------------------------------------------------------------------------------

void Rules::clickShuffle(int, GameEffects& fx)
{
    // A pending drawn card counts as a selection, so it has to be played or put back before a
    // shuffle.
    if (redealing() || selection_ != NoSource || !canShuffle())
        return;
    const QString text = Tr(QString::asprintf("There are %d shuffles left. Continue?",
                                              table_.shufflesLeft),
                            QString::asprintf("Осталось %d перетасовки. Продолжить?",
                                              table_.shufflesLeft));
    if (fx.ask(text, Tr("Are you shure?", "Вы уверены?"), AskButtons::YesNo, AskIcon::Question)
        != AskAnswer::Yes)
        return;
    // The BackUp is dropped, so a shuffle can never be undone.
    fx.dropBackUp();
    --table_.shufflesLeft;
    // Gathered fan by fan, each bottom first, then shuffled and dealt again from the end.
    for (auto& cards : table_.fans) {
        // Fan 0's cards come first, bottom first, then fan 1 and so on; the order is then mixed by
        // fx.shuffle.
        table_.redeal.insert(table_.redeal.end(), cards.begin(), cards.end());
        cards.clear();
    }
    fx.shuffle(table_.redeal);
    std::vector<TableAction> steps;
    const int n = int(table_.redeal.size());
    // Builds n calls with n - 1 pauses between them: 45 cards give 45 deal steps and 44 pauses,
    // with none after the last.
    for (int i = 0; i < n; ++i) {
        steps.push_back(TableAction::call({RedealPile, 0}));
        if (i + 1 < n)
            steps.push_back(TableAction::pause("one_move.wav"));
    }
    fx.runActions(steps);
}

void Rules::dealNext()
{
    // Nothing to deal once the redeal is empty; an extra queued call is harmless.
    if (table_.redeal.empty())
        return;
    for (auto& cards : table_.fans) {
        // Fills fans in index order, three each: 45 cards fill fans 0 to 14 and leave fan 15
        // empty. The card comes from redeal's end.
        if (int(cards.size()) < FanSize) {
            cards.push_back(table_.redeal.back());
            table_.redeal.pop_back();
            return;
        }
    }
    // Every fan full (only a position laid by hand): the rest stays where it is.
    table_.redeal.clear();
}

// --- draw ----------------------------------------------------------------------------------

void Rules::clickDraw(int, GameEffects& fx)
{
    if (redealing() || !canDraw())
        return;
    // Pressing Draw while a drawn card waits puts that card back where it came from.
    if (selection_ == DrawnSource) {
        cancelDraw(fx);
        return;
    }
    if (selection_ != NoSource)
        return;
    // The player is told to pick a fan; the next fan click, handled in clickFan, goes to drawFrom.
    fx.ask(Tr("Select draw pile", "Выберите колоду"), QString(), AskButtons::Ok, AskIcon::None);
    table_.drawMode = true;
}

void Rules::drawFrom(int fan, GameEffects& fx)
{
    // Copied so the fan can be compared with what the dialog showed once it returns.
    const std::vector<int> cards = table_.fans[fan];
    if (cards.empty())
        return;
    const int answer = fx.askDialog(
        [cards](QWidget* parent) { return TDrawCard::AskDrawCard(parent, cards); });
    // The dialog's answer counts from 1 at the fan's bottom card: answer 1 gives position 0; 0 or
    // less means no card was chosen.
    const int position = answer - 1;
    // The table waits while the dialog is open; should the fan have changed anyway, the
    // chosen position no longer names the card the player saw.
    if (position < 0 || position >= int(cards.size()) || table_.fans[fan] != cards)
        return;
    // No BackUp survives a draw; the draw is undone only by Cancel draw.
    fx.dropBackUp();
    auto& pile = table_.fans[fan];
    // The drawn card's fan and position are remembered for cancelDraw.
    table_.drawn = pile[position];
    table_.drawnFan = fan;
    table_.drawnPosition = position;
    pile.erase(pile.begin() + position);
    // Selecting the drawn card makes it the card the next fan or foundation click plays.
    selection_ = DrawnSource;
}

void Rules::cancelDraw(GameEffects&)
{
    if (table_.drawn == NoCard)
        return;
    auto& pile = table_.fans[table_.drawnFan];
    // Clamped to the fan's length: a card drawn at position 2 from a fan now holding 1 card goes
    // back at 1, on top.
    const int at = std::min(table_.drawnPosition, int(pile.size()));
    pile.insert(pile.begin() + at, table_.drawn);
    table_.drawn = NoCard;
    table_.drawnFan = -1;
    table_.drawnPosition = -1;
    selection_ = NoSource;
}

// --- questions the framework asks ----------------------------------------------------------

int Rules::selectedCard() const
{
    // The drawn card is returned as it stands, even when it is NoCard.
    if (selection_ == DrawnSource)
        return table_.drawn;
    // NoSource, a bad index or an empty selected fan all give NoCard.
    if (selection_ < 0 || selection_ >= FanCount || table_.fans[selection_].empty())
        return NoCard;
    return table_.fans[selection_].back();
}

CardSpot Rules::selectedSpot() const
{
    // The drawn card sits on its own spot, separate from the fans.
    if (selection_ == DrawnSource)
        return {DrawnPile, 0};
    // NoSource gives a default CardSpot.
    if (selection_ < 0)
        return {};
    return {FanPile, selection_};
}

bool Rules::isSelectedAt(CardSpot spot) const
{
    // Checks NoSource first, so the default spot that selectedSpot returns for no selection never
    // counts as selected.
    return selection_ != NoSource && spot == selectedSpot();
}

int Rules::playableCardAt(CardSpot spot) const
{
    // The drawn spot holds table_.drawn, which is NoCard when no draw is pending.
    if (spot.pile == DrawnPile)
        return table_.drawn;
    if (spot.pile != FanPile || spot.posCode < 0 || spot.posCode >= FanCount)
        return NoCard;
    const auto& cards = table_.fans[spot.posCode];
    return cards.empty() ? NoCard : cards.back();
}

std::optional<CardSpot> Rules::foundationTarget() const
{
    // firstTaking returns a negative index when no foundation takes the selected card.
    const int f = table_.foundations.firstTaking(selectedCard());
    if (f < 0)
        return std::nullopt;
    return CardSpot{FoundationPile, f};
}

std::optional<CardSpot> Rules::autoPlayCandidate(int group, int) const
{
    // There is one group, and the limit is ignored; AutoPlay also waits through a redeal, draw
    // mode and a pending drawn card.
    if (group != 0 || redealing() || table_.drawMode || table_.drawn != NoCard)
        return std::nullopt;
    // The lowest-numbered fan whose top fits a foundation wins.
    for (int f = 0; f < FanCount; ++f) {
        const auto& cards = table_.fans[f];
        if (!cards.empty() && table_.foundations.firstTaking(cards.back()) >= 0)
            return CardSpot{FanPile, f};
    }
    return std::nullopt;
}

std::string Rules::dump() const
{
    std::ostringstream out;
    out << "foundations:";
    for (int card : table_.foundations.top)
        out << ' ' << CardText(card);
    for (int f = 0; f < FanCount; ++f) {
        out << "\nfan " << f << ':';
        for (int card : table_.fans[f])
            out << ' ' << CardText(card);
    }
    out << "\nredeal:";
    for (int card : table_.redeal)
        out << ' ' << CardText(card);
    // The draw state, the shuffles left, the selection code and the score follow the piles, each
    // on its own line.
    out << "\ndrawn " << CardText(table_.drawn) << " from fan " << table_.drawnFan << " at "
        << table_.drawnPosition << (table_.drawUsed ? ", draw used" : "")
        << (table_.drawMode ? ", draw mode" : "") << "\nshuffles left " << table_.shufflesLeft
        << ", selection " << selection_ << ", score " << score() << '\n';
    return out.str();
}

} // namespace three_shuffles
