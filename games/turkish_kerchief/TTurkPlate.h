#pragma once
// The Turkish kerchief game window: its rules, its layout and its numbers on the shared
// framework.

#include "games/turkish_kerchief/TurkishKerchiefLayout.h"
#include "games/turkish_kerchief/TurkishKerchiefRules.h"
#include "table/GameWindow.h"

class TTurkPlate : public TRulesGameWindow<TurkishKerchiefRules> {
    Q_OBJECT
public:
    explicit TTurkPlate(QWidget* parent);

    static GameInfo Info();
};
