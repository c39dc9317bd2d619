#pragma once
// GameEffects for rules tests: records what the rules asked for, answers the empty-column
// question from a script, and plays a carry's steps back through the rules the way the game
// window does (each step selects its card, then puts it on its target).

#include "games/freecell/FreeCellRules.h"
#include "table/GameEffects.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <deque>
#include <vector>

namespace freecell_test {

struct RecordingEffects : GameEffects {
    QStringList sounds;
    int backUps = 0;
    std::vector<CardSpot> sends;
    std::vector<TableAction> actions;
    std::vector<AskRecord> asked;
    int dialogs = 0;
    std::deque<int> dialogAnswers; // when empty, the question is cancelled
    QPoint pointer;
    QSize table{800, 600};

    void playSound(const char* name) override { sounds << QString::fromLatin1(name); }
    void saveBackUp() override { ++backUps; }
    void sendToFoundation(CardSpot spot) override { sends.push_back(spot); }
    void runActions(const std::vector<TableAction>& a) override
    {
        actions.insert(actions.end(), a.begin(), a.end());
    }
    AskAnswer ask(const QString& text, const QString& caption, AskButtons buttons,
                  AskIcon icon) override
    {
        asked.push_back({text, caption, buttons, icon});
        return AskAnswer::Ok;
    }
    int askDialog(const DialogRun&) override
    {
        ++dialogs;
        if (dialogAnswers.empty())
            return 0;
        const int a = dialogAnswers.front();
        dialogAnswers.pop_front();
        return a;
    }
    QPoint pointerPos() const override { return pointer; }
    QSize tableSize() const override { return table; }

    void clear()
    {
        sounds.clear();
        backUps = 0;
        sends.clear();
        actions.clear();
        asked.clear();
        dialogs = 0;
    }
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
