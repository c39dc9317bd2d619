/*
 * Maps a flat slot (column * ColumnRows + row) back to its column, and finds a column's last slot
 * and the card lying there.
 */
#include "table/ReserveColumns.h"

int ReserveColumnsTable::lastSlot(int column) const
{
    const int rows = int(columns[size_t(column)].size());
    return column * ColumnRows + (rows > 0 ? rows - 1 : 0);
}

int ReserveColumnsTable::lastCardAt(int slot) const
{
    if (slot < 0 || slot / ColumnRows >= Columns)
        return NoCard;
    const auto& cards = columns[size_t(slot / ColumnRows)];
    return cards.empty() ? NoCard : cards.back();
}
