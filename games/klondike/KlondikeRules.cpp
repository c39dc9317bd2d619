/*
 * Applies Klondike's card callbacks to a KlondikeTable, with onCard routing each one by pile.
 * Waste and tableau clicks go first to PickUpClick. When it returns false for a column,
 * moveSelectionToColumn tries to move the current selection there. Each move below asks
 * GameEffects for a backup unless the event is Programmatic, then plays its sounds and changes the
 * table. turnedByClick_ carries one fact from a callback to the next: that a Click just turned up
 * a column's last card. Each callback reads and clears it through takeTurnMark. The const queries
 * at the end answer the framework about the selection, foundation targets and AutoPlay.
 */
#include "games/klondike/KlondikeRules.h"

#include "table/CardId.h"

#include <sstream>

namespace {
constexpr int King = 12;

// Index of the first face-up card of a column, or its size when none is face up.
int FirstFaceUp(const std::vector<KlondikeCard>& column)
{
    // Walks back from the end while cards are face up. For example, [down, down, up, up] gives 2.
    // A column with no face-up card gives its size, so the run that starts there is empty.
    int i = int(column.size());
    while (i > 0 && column[i - 1].faceUp)
        --i;
    return i;
}
} // namespace

int KlondikeRules::lastSlot(const KlondikeTable& table, int column)
{
    const int rows = int(table.columns[column].size());
    // For example, column 2 holding three cards gives 120 + 2 = 122. An empty column gives 120.
    return column * KlondikeColumnRows + (rows > 0 ? rows - 1 : 0);
}

void KlondikeRules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = KlondikeTable();
    // Clears the turn mark along with the table, so a Click from before the deal cannot swallow
    // the next double click.
    turnedByClick_ = -1;
    int counter = int(deck.size());
    // Column c takes c + 1 cards from the deck's end, and only its last card is face up. That
    // makes 1 + 2 + … + 7 = 28 cards, leaving 24 of a 52-card deck for the talon. A short deck
    // leaves the later columns partly filled.
    for (int c = 0; c < KlondikeColumns; ++c)
        for (int r = 0; r <= c && counter > 0; ++r)
            table_.columns[c].push_back({deck[--counter], r == c});
    table_.talon.fill({deck.begin(), deck.begin() + counter});
}

void KlondikeRules::clearSelection()
{
    table_.selection = NoSource;
    turnedByClick_ = -1;
}

void KlondikeRules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    switch (pile) {
    case StockPile: clickStock(posCode, event, fx); break;
    case WastePile: clickWaste(posCode, event, fx); break;
    case TableauPile: clickTableau(posCode, event, fx); break;
    case FoundationPile: clickFoundation(posCode, event, fx); break;
    default: break;
    }
}

bool KlondikeRules::takeTurnMark(int column)
{
    // A mark of -1 means none and never matches, so calling with -1 only clears it.
    const bool marked = turnedByClick_ >= 0 && turnedByClick_ == column;
    turnedByClick_ = -1;
    return marked;
}

// --- stock -------------------------------------------------------------------------------

void KlondikeRules::clickStock(int, int event, GameEffects& fx)
{
    // Clears the mark, so that a later double click on a column is not taken as the second half of
    // a turning click.
    takeTurnMark(-1);
    // The window shows the stock top or the redeal mark, never both, so the state says which
    // was touched.
    if (table_.talon.top != NoCard)
        dealThree(event, fx);
    else
        redeal(event, fx);
}

void KlondikeRules::dealThree(int event, GameEffects& fx)
{
    // Programmatic events take no backup of their own.
    if (event != Programmatic)
        fx.saveBackUp();
    // Dealing covers the waste top, so a selection of it would then name a different card. It is
    // dropped here.
    if (table_.selection == WasteSource)
        table_.selection = NoSource;
    // Plays one sound for each card that deal reports as moved, which can be fewer than three near
    // the stock's end.
    for (int dealt = table_.talon.deal(3); dealt > 0; --dealt)
        fx.playSound("one_move.wav");
}

void KlondikeRules::redeal(int event, GameEffects& fx)
{
    // With an empty waste there is nothing to turn back, so no backup is taken and nothing
    // changes.
    if (table_.talon.waste.empty())
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    if (table_.selection == WasteSource)
        table_.selection = NoSource;
    // The first card that went to the waste comes up first again.
    table_.talon.redeal();
}

// --- waste -------------------------------------------------------------------------------

void KlondikeRules::clickWaste(int, int event, GameEffects& fx)
{
    takeTurnMark(-1);
    // The waste is never a target: with another card selected nothing happens.
    PickUpClick(table_.selection, NoSource, WasteSource, !table_.talon.waste.empty(),
                {WastePile, WasteCode}, event, fx);
}

// --- tableau -----------------------------------------------------------------------------

void KlondikeRules::clickTableau(int slot, int event, GameEffects& fx)
{
    // A slot maps to its column by division; for example, slot 122 is column 2. A negative slot
    // needs its own test, because in C++ -5 / 60 is 0.
    const int column = slot / KlondikeColumnRows;
    if (slot < 0 || column >= KlondikeColumns) {
        takeTurnMark(-1);
        return;
    }
    // Must be read before the card state changes. It is true only when the previous callback was a
    // Click that turned up this column's last card.
    const bool justTurned = takeTurnMark(column);
    auto& cards = table_.columns[column];
    const int last = lastSlot(table_, column);
    const bool faceDown = !cards.empty() && !cards.back().faceUp;

    if (faceDown) {
        // A click, or a double click, on a hidden card only turns it up.
        fx.playSound("one_move.wav");
        cards.back().faceUp = true;
        // Only a Click sets the mark. The DoubleClick that follows it on the same card is then
        // swallowed just below, instead of selecting or moving.
        if (event == Click)
            turnedByClick_ = column;
        return;
    }
    // When the click of this same double click has just turned the card up, it stays there.
    if (event == DoubleClick && justTurned)
        return;
    // The column's last slot is the source PickUpClick may select, whichever row was clicked. When
    // it returns false, the click is taken as a drop of the current selection onto this column.
    if (!PickUpClick(table_.selection, NoSource, last, !cards.empty(), {TableauPile, last}, event,
                     fx))
        moveSelectionToColumn(column, event, fx);
}

void KlondikeRules::moveSelectionToColumn(int column, int event, GameEffects& fx)
{
    const bool fromWaste = table_.selection == WasteSource;
    // A tableau selection gives only its column. The candidate is that column's whole face-up run,
    // not the single row stored in the slot.
    const int sourceColumn = fromWaste ? -1 : table_.selection / KlondikeColumnRows;
    if (!fromWaste && (sourceColumn < 0 || sourceColumn >= KlondikeColumns
                       || table_.columns[sourceColumn].empty()))
        return;
    if (fromWaste && table_.talon.waste.empty())
        return;
    auto& target = table_.columns[column];

    // The cards that would move: the waste top, or the face-up run of the source column.
    std::vector<KlondikeCard> moving;
    if (fromWaste) {
        moving.push_back({table_.talon.waste.back(), true});
    } else {
        const auto& source = table_.columns[sourceColumn];
        // For example, a column of two face-down and three face-up cards offers the three face-up
        // ones.
        moving.assign(source.begin() + FirstFaceUp(source), source.end());
        if (moving.empty())
            return;
    }

    int sounds = 1;
    // On an empty column, a run ending in a King moves that King alone. A run starting with a King
    // moves whole, with one sound per card. Any other run does not move. For example, a run of
    // King, Queen, Jack moves three cards and plays three sounds.
    if (target.empty()) {
        if (CardRank(moving.back().card) == King) {
            moving.erase(moving.begin(), moving.end() - 1); // a selected King moves alone
        } else if (CardRank(moving.front().card) == King) {
            sounds = int(moving.size());
        } else {
            return;
        }
    } else if (!target.back().faceUp
               || !BuildsDownAlternating(moving.front().card, target.back().card)) {
        return;
    }

    if (event != Programmatic)
        fx.saveBackUp();
    for (int i = 0; i < sounds; ++i)
        fx.playSound("one_move.wav");
    removeSelectedCards(int(moving.size()));
    target.insert(target.end(), moving.begin(), moving.end());
    table_.selection = NoSource;
}

void KlondikeRules::removeSelectedCards(int count)
{
    // A waste selection always gives up one card, so count matters only for columns.
    if (table_.selection == WasteSource) {
        table_.talon.waste.pop_back();
        return;
    }
    // Erases the same number of cards from the source's end that the run took from FirstFaceUp to
    // the end.
    auto& source = table_.columns[table_.selection / KlondikeColumnRows];
    source.erase(source.end() - count, source.end());
}

// --- foundations ---------------------------------------------------------------------------

void KlondikeRules::clickFoundation(int foundation, int event, GameEffects& fx)
{
    takeTurnMark(-1);
    // A foundation is only ever a target. Without a selection, or with an index outside 0 to 3,
    // the click does nothing.
    if (table_.selection == NoSource || foundation < 0 || foundation > 3)
        return;
    const int card = selectedCard();
    if (!table_.foundations.takes(foundation, card))
        return;
    if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound("oneplus.wav");
    table_.foundations.put(foundation, card);
    // Only one card goes up: selectedCard is the column's last card or the waste top, and that is
    // the card removed.
    removeSelectedCards(1);
    table_.selection = NoSource;
}

// --- questions the framework asks ----------------------------------------------------------

int KlondikeRules::selectedCard() const
{
    if (table_.selection == WasteSource)
        return table_.talon.waste.empty() ? NoCard : table_.talon.waste.back();
    if (table_.selection < 0)
        return NoCard;
    // Whatever row the stored slot names, the card returned is the column's last card.
    const auto& cards = table_.columns[table_.selection / KlondikeColumnRows];
    return cards.empty() ? NoCard : cards.back().card;
}

CardSpot KlondikeRules::selectedSpot() const
{
    if (table_.selection == WasteSource)
        return {WastePile, WasteCode};
    if (table_.selection < 0)
        return {};
    return {TableauPile, table_.selection};
}

bool KlondikeRules::isSelectedAt(CardSpot spot) const
{
    if (table_.selection == NoSource)
        return false;
    if (spot.pile == WastePile)
        return table_.selection == WasteSource;
    // A tableau spot counts as selected when the selection equals its column's last slot. With
    // three cards in column 2 and selection 122, spots 120, 121 and 122 all count.
    if (spot.pile == TableauPile && spot.posCode >= 0
        && spot.posCode < KlondikeColumns * KlondikeColumnRows)
        return table_.selection == lastSlot(table_, spot.posCode / KlondikeColumnRows);
    return false;
}

int KlondikeRules::playableCardAt(CardSpot spot) const
{
    if (spot.pile == WastePile)
        return table_.talon.waste.empty() ? NoCard : table_.talon.waste.back();
    if (spot.pile == TableauPile && spot.posCode >= 0
        && spot.posCode < KlondikeColumns * KlondikeColumnRows) {
        const auto& cards = table_.columns[spot.posCode / KlondikeColumnRows];
        if (!cards.empty() && cards.back().faceUp)
            return cards.back().card;
    }
    return NoCard;
}

std::optional<CardSpot> KlondikeRules::foundationTarget() const
{
    // A negative result from firstTaking means that no foundation takes the selected card.
    const int f = table_.foundations.firstTaking(selectedCard());
    if (f < 0)
        return std::nullopt;
    return CardSpot{FoundationPile, f};
}

bool KlondikeRules::autoPlayPrepare(GameEffects&)
{
    bool turned = false;
    // Uses no sound or backup, and may turn up cards in several columns in one call.
    for (auto& cards : table_.columns)
        if (!cards.empty() && !cards.back().faceUp) {
            cards.back().faceUp = true;
            turned = true;
        }
    return turned;
}

std::optional<CardSpot> KlondikeRules::autoPlayCandidate(int group, int limit) const
{
    // AutoPlayGroups is 1, so only group 0 has candidates.
    if (group != 0)
        return std::nullopt;
    for (int c = 0; c < KlondikeColumns; ++c) {
        const auto& cards = table_.columns[c];
        if (cards.empty() || !cards.back().faceUp)
            continue;
        const int card = cards.back().card;
        // Columns are tried from 0 to 6. The spot returned is the column's last slot, the same
        // spot a click on that column acts on.
        if (IsAutoPlayCandidate(card, limit) && table_.foundations.firstTaking(card) >= 0)
            return CardSpot{TableauPile, lastSlot(table_, c)};
    }
    return std::nullopt;
}

std::string KlondikeRules::dump() const
{
    std::ostringstream out;
    out << "stock:";
    for (int card : table_.talon.stock)
        out << ' ' << CardText(card);
    out << " | top " << (table_.talon.top == NoCard ? std::string("none") : CardText(table_.talon.top))
        << "\nwaste:";
    for (int card : table_.talon.waste)
        out << ' ' << CardText(card);
    out << "\nfoundations:";
    for (int card : table_.foundations.top)
        out << ' ' << CardText(card);
    for (int c = 0; c < KlondikeColumns; ++c) {
        out << "\ncolumn " << c << ':';
        for (const KlondikeCard& k : table_.columns[c])
            out << ' ' << (k.faceUp ? CardText(k.card) : "[" + CardText(k.card) + "]");
    }
    out << "\nselection " << table_.selection << ", score " << score() << '\n';
    return out.str();
}
