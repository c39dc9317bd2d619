#pragma once
// Rules tests record what the rules asked for, answer the empty-column question from a script,
// and play a carry's steps back through the rules the way the game window does (each step
// selects its card, then puts it on its target).

#include "games/freecell/FreeCellRules.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>

#include <QSize>
#include <vector>

namespace freecell_test {

// The games' recorder on a table of 800 x 600, the size the pointer cases are written for.
struct RecordingEffects : game_test::RecordingEffects {
    RecordingEffects() { table = QSize(800, 600); }
};

// Plays the recorded steps through the rules' own callbacks, with Programmatic events, and
// clears them. Fails the test when a step finds nothing selected to move.
inline void PlayActions(FreeCellRules& rules, RecordingEffects& fx)
{
    const std::vector<TableAction> steps = std::move(fx.actions);
    fx.actions.clear();
    for (const TableAction& a : steps) {
        if (a.kind == TableAction::Flash)
            continue;
        rules.onCard(a.from.pile, a.from.posCode, Programmatic, fx);
        if (a.kind == TableAction::Move) {
            ASSERT_TRUE(rules.hasSelection()) << "nothing selected at a step\n" << rules.dump();
            rules.onCard(a.to.pile, a.to.posCode, Programmatic, fx);
            ASSERT_FALSE(rules.hasSelection()) << "a step did not move its card\n"
                                               << rules.dump();
        }
    }
    ASSERT_TRUE(fx.actions.empty()) << "a step asked for more steps";
}

} // namespace freecell_test
