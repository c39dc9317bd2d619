/*
 * Implements FreeCell's moves on a FreeCellTable plus one selection value, which is a column slot
 * (column * 60 + row), 500 + free cell, or NoSource. A click either picks up or drops through
 * PickUpClick, or it plays the selected card. A single card goes where it fits. A longer run is
 * planned by FreeCellCarry on a copy and turned by tableActions into window actions, which run
 * through GameEffects. A BackUp snapshot is saved before a move for every event but Programmatic,
 * and only once for a whole carry or column move.
 */
#include "games/freecell/FreeCellRules.h"

#include "core/Texts.h"
#include "games/freecell/FreeCellPlaces.h"
#include "table/CardId.h"
#include "table/EmptyMove.h"
#include "table/RulePieces.h"

#include <QString>
#include <cstdlib>
#include <sstream>

using namespace freecell;

namespace {

constexpr int DealtRows = 7;

bool IsColumnSlot(int slot) { return slot >= 0 && slot < ColumnSlots; }
bool IsCellSource(int source)
{
    return source >= FreeCellSelectBase && source < FreeCellSelectBase + FreeCellCount;
}

} // namespace

int FreeCellRules::lastSlot(const FreeCellTable& table, int column)
{
    const int rows = int(table.columns[column].size());
    return column * ColumnRows + (rows > 0 ? rows - 1 : 0);
}

// Takes cards from the deck's end and fills row 0 across all eight columns before row 1. With 52
// cards, rows 0 to 5 fill up (48 cards) and row 6 gets four, in columns 0 to 3; a shorter deck
// stops early.
void FreeCellRules::deal(const std::vector<int>& deck, GameEffects&)
{
    table_ = FreeCellTable();
    selection_ = NoSource;
    int counter = int(deck.size());
    for (int r = 0; r < DealtRows && counter > 0; ++r)
        for (int c = 0; c < ColumnCount && counter > 0; ++c)
            table_.columns[c].push_back(deck[--counter]);
}

void FreeCellRules::onCard(int pile, int posCode, int event, GameEffects& fx)
{
    switch (pile) {
    case ColumnPile: clickColumn(posCode, event, fx); break;
    case CellPile: clickCell(posCode, event, fx); break;
    case FoundationPile: clickFoundation(posCode, event, fx); break;
    default: break;
    }
}

// --- what is selected --------------------------------------------------------------------

FreeCellPile FreeCellRules::selectedPile() const
{
    if (IsCellSource(selection_))
        return {FreeCellPile::Cell, selection_ - FreeCellSelectBase};
    return {FreeCellPile::Column, selection_ / ColumnRows};
}

// A free-cell selection gives that cell's card. A column slot gives the card at its row, or NoCard
// when the row lies past the column's end. NoSource and any other value give NoCard.
int FreeCellRules::selectedCard() const
{
    if (IsCellSource(selection_))
        return table_.cells[selection_ - FreeCellSelectBase];
    if (!IsColumnSlot(selection_))
        return NoCard;
    const auto& col = table_.columns[selection_ / ColumnRows];
    const int row = selection_ % ColumnRows;
    return row < int(col.size()) ? col[row] : NoCard;
}

// A column spot always answers with the column's last card, whichever row was hit.
int FreeCellRules::playableCardAt(CardSpot spot) const
{
    switch (spot.pile) {
    case ColumnPile:
        return IsColumnSlot(spot.posCode) ? table_.lastCard(spot.posCode / ColumnRows) : NoCard;
    case CellPile:
        return spot.posCode >= 0 && spot.posCode < FreeCellCount ? table_.cells[spot.posCode]
                                                                 : NoCard;
    default: return NoCard;
    }
}

bool FreeCellRules::isSelectedAt(CardSpot spot) const
{
    if (selection_ == NoSource)
        return false;
    switch (spot.pile) {
    case ColumnPile: {
        if (!IsColumnSlot(spot.posCode) || !IsColumnSlot(selection_))
            return false;
        const int column = spot.posCode / ColumnRows;
        // Any slot of a column counts as selected once the selection is that column's last slot.
        return !table_.columns[column].empty() && selection_ == lastSlot(table_, column);
    }
    case CellPile: return selection_ == FreeCellSelectBase + spot.posCode;
    default: return false;
    }
}

CardSpot FreeCellRules::selectedSpot() const
{
    if (IsCellSource(selection_))
        return {CellPile, selection_ - FreeCellSelectBase};
    if (IsColumnSlot(selection_))
        return {ColumnPile, selection_};
    return {};
}

std::optional<CardSpot> FreeCellRules::foundationTarget() const
{
    const int f = table_.foundations.firstTaking(selectedCard());
    if (f < 0)
        return std::nullopt;
    return CardSpot{FoundationPile, f};
}

std::optional<CardSpot> FreeCellRules::autoPlayCandidate(int group, int limit) const
{
    // A card fits when it lies within the AutoPlay limit and some foundation takes it; a group
    // other than 0 or 1 finds nothing.
    auto fits = [&](int card) {
        return IsAutoPlayCandidate(card, limit) && table_.foundations.firstTaking(card) >= 0;
    };
    if (group == 0) {
        for (int c = 0; c < ColumnCount; ++c)
            if (fits(table_.lastCard(c)))
                return CardSpot{ColumnPile, lastSlot(table_, c)};
    } else if (group == 1) {
        for (int j = 0; j < FreeCellCount; ++j)
            if (fits(table_.cells[j]))
                return CardSpot{CellPile, j};
    }
    return std::nullopt;
}

// --- moves -------------------------------------------------------------------------------

void FreeCellRules::moveSelectedTo(FreeCellPile target, int event, GameEffects& fx)
{
    // No legality test here: the callers check the target first, and table_.put places the card
    // whatever it is.
    if (event != Programmatic)
        fx.saveBackUp();
    fx.playSound(target.kind == FreeCellPile::Foundation ? "oneplus.wav" : "one_move.wav");
    const int card = table_.take(selectedPile());
    table_.put(target, card);
    selection_ = NoSource;
}

void FreeCellRules::clickColumn(int slot, int event, GameEffects& fx)
{
    if (!IsColumnSlot(slot))
        return;
    const int column = slot / ColumnRows;
    const auto& cards = table_.columns[column];
    const int last = lastSlot(table_, column);

    // A right click anywhere in the column only peeks and leaves the selection as it is.
    if (event == RightClick) {
        peek(slot, fx);
        return;
    }
    // When PickUpClick deals with the click, nothing more happens; past this point the click plays
    // the selected card onto this column.
    if (PickUpClick(selection_, NoSource, last, !cards.empty(), {ColumnPile, last}, event, fx))
        return;
    if (cards.empty()) {
        // Only a plain Click is asked about moving the run; any other event puts just the single
        // card into the empty column.
        if (event == Click && offersColumnMove(column)) {
            switch (fx.askDialog(&TEmptyMove::AskEmptyMove)) {
            case EmptyMoveColumn:
                // runColumnMove saves no snapshot itself, so it is saved here. last is row 0 of
                // this empty column, as lastSlot gives for an empty one.
                fx.saveBackUp();
                fx.playSound("one_move.wav");
                runColumnMove(last, fx);
                return;
            case EmptyMoveSingleCard: break;
            default: return; // Cancel: the selection stays
            }
        }
        moveSelectedTo({FreeCellPile::Column, column}, event, fx);
        return;
    }
    // A card that fits goes alone; otherwise carryOnto looks for a run ending in the selected card
    // that fits this column's last card.
    if (BuildsDownAlternating(selectedCard(), cards.back())) {
        moveSelectedTo({FreeCellPile::Column, column}, event, fx);
        return;
    }
    carryOnto(column, event, fx);
}

void FreeCellRules::clickCell(int cell, int event, GameEffects& fx)
{
    if (cell < 0 || cell >= FreeCellCount)
        return;
    const int card = table_.cells[cell];
    if (PickUpClick(selection_, NoSource, FreeCellSelectBase + cell, card != NoCard,
                    {CellPile, cell}, event, fx))
        return;
    // Only a column card moves into a free cell, and only into an empty one.
    if (IsColumnSlot(selection_) && card == NoCard)
        moveSelectedTo({FreeCellPile::Cell, cell}, event, fx);
}

void FreeCellRules::clickFoundation(int foundation, int event, GameEffects& fx)
{
    if (foundation < 0 || foundation >= 4 || selection_ == NoSource)
        return;
    if (!table_.foundations.takes(foundation, selectedCard()))
        return;
    moveSelectedTo({FreeCellPile::Foundation, foundation}, event, fx);
}

// --- several cards at once ---------------------------------------------------------------

bool FreeCellRules::offersColumnMove(int column) const
{
    // Example: the selected card is at row 5, with one free cell and the empty target column,
    // which emptyColumns also counts, giving 1 + 1 = 2 places. The offer stands if the card at row
    // 5 builds on row 4. A card at row 0 has nothing above it to move along.
    if (!IsColumnSlot(selection_) || !table_.columns[column].empty())
        return false;
    const int row = selection_ % ColumnRows;
    if (row == 0)
        return false;
    if (table_.emptyCells() + table_.emptyColumns() < 2)
        return false;
    const auto& source = table_.columns[selection_ / ColumnRows];
    return row < int(source.size()) && BuildsDownAlternating(source[row], source[row - 1]);
}

void FreeCellRules::runColumnMove(int emptySlot, GameEffects& fx)
{
    const QString debug = QStringLiteral("Debug");
    // Each failed check reports a Debug message and leaves the table as it is.
    if (!IsColumnSlot(selection_)) {
        fx.ask(QStringLiteral("Select number out of range!"), debug, AskButtons::Ok, AskIcon::Stop);
        return;
    }
    if (!IsColumnSlot(emptySlot)) {
        fx.ask(QStringLiteral("RePlay number out of range!"), debug, AskButtons::Ok,
               AskIcon::Stop);
        return;
    }
    const int empty = emptySlot / ColumnRows;
    const int row = emptySlot % ColumnRows;
    // Row 0 always has its window; further rows only while a card lies there.
    if (row > 0 && row >= int(table_.columns[empty].size())) {
        fx.ask(QStringLiteral("Card pointer == NULL"), debug, AskButtons::Ok, AskIcon::Stop);
        return;
    }
    const int source = selection_ / ColumnRows;
    if (empty == source || !table_.columns[empty].empty())
        return; // nowhere to move a column to
    // With no limitCard, the move takes as much of the run as the free places hold.
    fx.runActions(tableActions(planColumnMove(table_, source, empty)));
}

void FreeCellRules::carryOnto(int column, int event, GameEffects& fx)
{
    if (!IsColumnSlot(selection_))
        return; // a free-cell card never carries others
    const int source = selection_ / ColumnRows;
    if (source == column)
        return;
    const CarryOutcome outcome = planCarry(table_, source, column);
    switch (outcome.kind) {
    case CarryOutcome::Nothing: return;
    // The limit comes from maxCarry; for example, one free cell and no empty column gives 2.
    case CarryOutcome::TooMany:
        fx.ask(Tr(QString::asprintf("Can Not carry more then %d cards", outcome.limit),
                  QString::asprintf("Не могу перенести более %d карт", outcome.limit)),
               QStringLiteral("Tablora"), AskButtons::Ok, AskIcon::Information);
        return;
    case CarryOutcome::Carry:
        // One snapshot for the whole carry, so that BackUp takes back exactly this carry.
        if (event != Programmatic)
            fx.saveBackUp();
        fx.runActions(tableActions(outcome.plan));
        return;
    }
}

std::vector<TableAction> FreeCellRules::tableActions(const CarryPlan& plan) const
{
    // The steps name the windows they start from and slide onto, which depend on how long
    // each column is at that moment: replay the plan on a copy to find them.
    FreeCellTable table = table_;
    // spotOf reads the copy's current column lengths. For `from`, a column spot is the moving
    // card. For `to`, it is the card it slides onto, or row 0 of an empty column.
    auto spotOf = [&table](FreeCellPile pile) {
        if (pile.kind == FreeCellPile::Cell)
            return CardSpot{CellPile, pile.index};
        return CardSpot{ColumnPile, lastSlot(table, pile.index)};
    };
    // selected follows the selection through the plan, starting from the rules' own. An Unselect
    // emits a Call only while something is selected, and after a Move nothing is.
    std::optional<FreeCellPile> selected;
    if (selection_ != NoSource)
        selected = selectedPile();

    std::vector<TableAction> out;
    out.reserve(plan.size());
    for (const CarryAction& a : plan) {
        switch (a.kind) {
        case CarryAction::Unselect:
            if (selected)
                out.push_back({TableAction::Call, spotOf(*selected), {}});
            selected.reset();
            break;
        case CarryAction::Select:
            out.push_back({TableAction::Call, spotOf(a.from), {}});
            selected = a.from;
            break;
        case CarryAction::Move:
            out.push_back({TableAction::Move, spotOf(a.from), spotOf(a.to)});
            // The copy is advanced only after both spots were read, so from and to name the
            // windows as they were before this step.
            table.put(a.to, table.take(a.from));
            selected.reset();
            break;
        }
    }
    return out;
}

// --- peeking at a covered card -----------------------------------------------------------

void FreeCellRules::peek(int slot, GameEffects& fx)
{
    const int column = slot / ColumnRows;
    const auto& cards = table_.columns[column];
    const int rows = int(cards.size());
    int row = slot % ColumnRows;
    if (row >= rows - 1)
        return; // the last card (or an empty column) shows itself already
    // From the card that was clicked, go down the column while the next card's top edge is
    // above the pointer and nearer to it.
    const int height = fx.tableSize().height();
    const int p = fx.pointerPos().y();
    while (row + 1 < rows) {
        const int here = FreeCellColumnPlace(column, row, height).y();
        const int next = FreeCellColumnPlace(column, row + 1, height).y();
        // Example without wrapping: rows lie 20 pixels apart, with row 2 at y = 160 and row 3 at y
        // = 180. A pointer at y = 185 gives 5 < 25 and moves on to row 3; a pointer at y = 175
        // lies above row 3 and stops the walk at row 2.
        if (p - next >= 0 && std::abs(p - next) < std::abs(p - here))
            ++row;
        else
            break;
    }
    if (row == rows - 1)
        return;
    const CardSpot spot{ColumnPile, column * ColumnRows + row};
    // The covered card flashes through PeekFlashes (4) Flash actions on its slot.
    fx.runActions(std::vector<TableAction>(PeekFlashes, TableAction{TableAction::Flash, spot, {}}));
}

// --- dump --------------------------------------------------------------------------------

std::string FreeCellRules::dump() const
{
    // Writes one header line with cells, foundations, selection and score, then one line per
    // column from row 0, each card written by CardText.
    std::ostringstream out;
    out << "cells:";
    for (int c : table_.cells)
        out << ' ' << CardText(c);
    out << "  foundations:";
    for (int t : table_.foundations.top)
        out << ' ' << CardText(t);
    out << "  selection: " << selection_ << "  score: " << score() << '\n';
    for (int c = 0; c < ColumnCount; ++c) {
        out << "col " << c << ':';
        for (int card : table_.columns[c])
            out << ' ' << CardText(card);
        out << '\n';
    }
    return out.str();
}
