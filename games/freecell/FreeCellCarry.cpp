/*
 * Plans multi-card moves by playing them out on a scratch FreeCellTable. Each step records a Move
 * in the CarryPlan and applies it at once, so that later choices of free cells and empty columns
 * see the table as it will then be. carry parks all but the run's top card, moves that card onto
 * the target and brings the parked cards back onto it in reverse order. A run too long for that is
 * first split through columnMove and then carried in two recursive parts. planCarry and
 * planColumnMove work on copies, so the caller's table stays unchanged.
 */
#include "games/freecell/FreeCellCarry.h"

#include <algorithm>

using namespace freecell;

// The free cells plus one card, then for the t-th empty column f + t more; for example f = 2, n =
// 2 gives 3 + 3 + 4 = 10, and f = 0, n = 0 gives 1.
int maxCarry(int freeCells, int emptyColumns)
{
    int most = freeCells + 1;
    for (int t = 1; t <= emptyColumns; ++t)
        most += freeCells + t;
    return most;
}

// Walks up from the last card while each card builds on the one above it, and stops at the first
// card that builds on target, so the shortest fitting run wins. An empty column, an empty target
// or a break in the run gives 0; a last card that fits target directly gives 1.
int findSequence(const std::vector<int>& column, int target)
{
    if (column.empty() || target == NoCard)
        return 0;
    int row = int(column.size()) - 1;
    int count = 1;
    for (;;) {
        if (BuildsDownAlternating(column[row], target))
            return count;
        if (row == 0 || !BuildsDownAlternating(column[row], column[row - 1]))
            return 0;
        --row;
        ++count;
    }
}

namespace {

FreeCellPile columnPile(int c) { return {FreeCellPile::Column, c}; }
FreeCellPile cellPile(int j) { return {FreeCellPile::Cell, j}; }

void step(FreeCellTable& table, FreeCellPile from, FreeCellPile to, CarryPlan& plan)
{
    plan.push_back({CarryAction::Move, from, to});
    table.put(to, table.take(from));
}

// Brings the parked cards onto column `to`, last parked first: those in columns, then those in
// free cells.
void unpark(FreeCellTable& table, const std::vector<FreeCellPile>& parkedColumns,
            const std::vector<FreeCellPile>& parkedCells, int to, CarryPlan& plan)
{
    for (auto it = parkedColumns.rbegin(); it != parkedColumns.rend(); ++it)
        step(table, *it, columnPile(to), plan);
    for (auto it = parkedCells.rbegin(); it != parkedCells.rend(); ++it)
        step(table, *it, columnPile(to), plan);
}

// Returns -1 when every column except `except` holds cards.
int lowestEmptyColumn(const FreeCellTable& table, int except)
{
    for (int c = 0; c < ColumnCount; ++c)
        if (c != except && table.columns[c].empty())
            return c;
    return -1;
}

// Parks cards from the end of source in free cells, then in other empty columns, until mustStop
// holds or the places run out. It then moves source's last card into empty and unparks the rest
// onto it, so the moved part keeps its order in empty.
void columnMove(FreeCellTable& table, int source, int empty, int limitCard, CarryPlan& plan)
{
    plan.push_back({CarryAction::Unselect, {}, {}});
    const auto& src = table.columns[source];
    // The current card is always the source's last card: every step takes that one.
    auto mustStop = [&] {
        const int row = int(src.size()) - 1;
        return row <= 0 || src[row] == limitCard || !BuildsDownAlternating(src[row], src[row - 1]);
    };
    std::vector<FreeCellPile> parkedCells, parkedColumns;
    bool stopped = false;
    for (int j = 0; j < FreeCellCount && !stopped; ++j) {
        if (table.cells[j] != NoCard)
            continue;
        if (mustStop()) {
            stopped = true;
            break;
        }
        step(table, columnPile(source), cellPile(j), plan);
        parkedCells.push_back(cellPile(j));
    }
    for (int c = 0; c < ColumnCount && !stopped; ++c) {
        if (c == empty || c == source || !table.columns[c].empty())
            continue;
        if (mustStop()) {
            stopped = true;
            break;
        }
        step(table, columnPile(source), columnPile(c), plan);
        parkedColumns.push_back(columnPile(c));
    }
    if (!src.empty())
        step(table, columnPile(source), columnPile(empty), plan);
    unpark(table, parkedColumns, parkedCells, empty, plan);
}

CarryOutcome carry(FreeCellTable& table, int source, int target, CarryPlan& plan)
{
    const int f = table.emptyCells();
    const int n = table.emptyColumns();
    if (f == 0 && n == 0)
        return {CarryOutcome::Nothing, 0, {}};
    const int count = findSequence(table.columns[source], table.lastCard(target));
    if (count == 0)
        return {CarryOutcome::Nothing, 0, {}};
    const int most = maxCarry(f, n);
    if (count > most)
        return {CarryOutcome::TooMany, most, {}};

    // The simple case needs count - 1 parking places. With n == 0, count <= maxCarry = f + 1
    // already ensures this. Otherwise f + n + 1 bounds it, and target is never one of the empty
    // columns, because findSequence gives 0 on an empty target.
    if (n == 0 || count <= f + n + 1) {
        plan.push_back({CarryAction::Unselect, {}, {}});
        int below = count - 1;
        std::vector<FreeCellPile> parkedCells, parkedColumns;
        for (int j = 0; j < FreeCellCount && below > 0; ++j) {
            if (table.cells[j] != NoCard)
                continue;
            step(table, columnPile(source), cellPile(j), plan);
            parkedCells.push_back(cellPile(j));
            --below;
        }
        while (below > 0) {
            const int c = lowestEmptyColumn(table, target);
            if (c < 0)
                break; // cannot happen within maxCarry
            step(table, columnPile(source), columnPile(c), plan);
            parkedColumns.push_back(columnPile(c));
            --below;
        }
        step(table, columnPile(source), columnPile(target), plan);
        unpark(table, parkedColumns, parkedCells, target, plan);
        return {CarryOutcome::Carry, most, {}};
    }

    // Too long for the free places alone: first move the bottom part into an empty column,
    // then carry the rest, then carry that column's cards after it.
    const int empty = lowestEmptyColumn(table, target);
    const auto& src = table.columns[source];
    // Example: f = 1, n = 2, count = 5 (limit 7). columnMove parks one card in a cell and one in
    // the other empty column, puts the third in empty and stacks the two back on it. The simple
    // case then carries the two cards left on source, and after them the three in empty.
    const int base = src[src.size() - size_t(count)];
    columnMove(table, source, empty, base, plan);
    plan.push_back({CarryAction::Select, columnPile(source), {}});
    carry(table, source, target, plan);
    plan.push_back({CarryAction::Select, columnPile(empty), {}});
    carry(table, empty, target, plan);
    return {CarryOutcome::Carry, most, {}};
}

} // namespace

CarryOutcome planCarry(const FreeCellTable& table, int source, int target)
{
    FreeCellTable work = table;
    CarryPlan plan;
    CarryOutcome outcome = carry(work, source, target, plan);
    if (outcome.kind == CarryOutcome::Carry)
        outcome.plan = std::move(plan);
    return outcome;
}

CarryPlan planColumnMove(const FreeCellTable& table, int source, int empty, int limitCard)
{
    FreeCellTable work = table;
    CarryPlan plan;
    columnMove(work, source, empty, limitCard, plan);
    return plan;
}
