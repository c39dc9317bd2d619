#pragma once
// Where Turkish kerchief's cards lie: rows 50 pixels apart, columns 85 apart, or 75 on a
// table narrower than 641 pixels so that the nine columns still fit.

#include "games/turkish_kerchief/TurkishKerchiefRules.h"
#include "table/GameLayout.h"

#include <QSize>

int TurkishKerchiefColumnStep(QSize table);

// The window of table index i has key i and posCode i.
TableView TurkishKerchiefLayout(const TurkishKerchiefRules& rules, QSize table);
