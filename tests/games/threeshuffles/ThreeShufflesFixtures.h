#pragma once
// Small positions for 3 shuffles tests, written as card names, and a recorder that keeps the
// gathered cards of a shuffle in their order.

#include "games/threeshuffles/ThreeShufflesRules.h"
#include "tests/table/GameWindowTestKit.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace three_shuffles_test {

using three_shuffles::FanCount;
using three_shuffles::Rules;
using three_shuffles::Table;

// Fans by index, bottom card first ("2H 5C" has the Five of clubs on top); the foundations hold
// their Aces unless `foundations` names other tops (hearts, clubs, diamonds, spades).
inline Table MakeTable(std::initializer_list<std::pair<int, const char*>> fans,
                       const char* foundations = "AH AC AD AS")
{
    Table t;
    for (const auto& [f, cards] : fans)
        t.fans[f] = game_test::CardsFromText(cards);
    const std::vector<int> tops = game_test::CardsFromText(foundations);
    for (int k = 0; k < 4; ++k)
        t.foundations.top[k] = tops[k];
    return t;
}

inline std::string FanText(const Rules& rules, int fan)
{
    std::string text;
    for (int card : rules.table().fans[fan])
        text += (text.empty() ? "" : " ") + CardText(card);
    return text;
}

// A shuffle that leaves the gathered cards as they are, so a test knows where each one goes.
struct RecordingEffects : game_test::RecordingEffects {
    std::vector<int> gathered;
    void shuffle(std::vector<int>& cards) override { gathered = cards; }
};

// Plays a shuffle's redeal the way the window does: each Call step through the rules' own
// callback, the pauses as sounds.
inline void PlayRedeal(Rules& rules, RecordingEffects& fx)
{
    const std::vector<TableAction> steps = std::move(fx.actions);
    fx.actions.clear();
    for (const TableAction& a : steps) {
        if (a.kind == TableAction::Pause)
            fx.playSound(a.sound);
        else if (a.kind == TableAction::Call)
            rules.onCard(a.from.pile, a.from.posCode, Programmatic, fx);
        else
            ADD_FAILURE() << "a redeal step that is neither a card nor a pause";
    }
}

} // namespace three_shuffles_test
