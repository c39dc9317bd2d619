// The rules of 3 shuffles on constructed positions: the deal, moves onto fans and foundations,
// the two shuffles, the draw and its cancel, AutoPlay's choice and what BackUp keeps.

#include "ThreeShufflesFixtures.h"
#include "TestSupport.h"
#include "core/Settings.h"
#include "games/threeshuffles/ThreeShufflesLayout.h"

#include <functional>
#include <gtest/gtest.h>

using namespace three_shuffles_test;
using game_test::CardFromText;
using game_test::CardsFromText;

namespace {

// Short names for the pile ids that onCard takes as its first argument.
constexpr int Fan = Rules::FanPile;
constexpr int Foundation = Rules::FoundationPile;
constexpr int Button = Rules::ButtonPile;

// All 48 cards but the Aces, in a known order.
std::vector<int> FullDeck()
{
    std::vector<int> deck;
    // Card ids run 0 to 51; skipping rank 0, the Aces, leaves 48 cards in ascending id order.
    for (int card = 0; card < 52; ++card)
        if (CardRank(card) != 0)
            deck.push_back(card);
    return deck;
}

TEST(ThreeShufflesRules, TheDealPutsTheAcesUpAndThreeCardsOnEachFanFromTheDecksEnd)
{
    EXPECT_EQ(Rules::fixedCards(), CardsFromText("AH AC AD AS"));
    const std::vector<int> deck = FullDeck();
    Rules rules;
    RecordingEffects fx;
    rules.deal(deck, fx);
    for (int f = 0; f < FanCount; ++f) {
        SCOPED_TRACE(f);
        // Fans take the deck from its end, three each, bottom first: fan 0 gets deck[47],
        // deck[46], deck[45], fan 1 deck[44] to deck[42], and fan 15 deck[2], deck[1], deck[0].
        const std::vector<int> expected{deck[47 - 3 * f], deck[46 - 3 * f], deck[45 - 3 * f]};
        EXPECT_EQ(rules.table().fans[f], expected);
    }
    EXPECT_EQ(rules.table().foundations.top[0], CardFromText("AH"));
    EXPECT_EQ(rules.table().foundations.top[1], CardFromText("AC"));
    EXPECT_EQ(rules.table().foundations.top[2], CardFromText("AD"));
    EXPECT_EQ(rules.table().foundations.top[3], CardFromText("AS"));
    // The score counts the cards on the foundations, so the four Aces give 4.
    EXPECT_EQ(rules.score(), 4);
    EXPECT_EQ(rules.table().shufflesLeft, 2);
    EXPECT_TRUE(rules.canDraw());
    EXPECT_FALSE(rules.hasSelection());
}

TEST(ThreeShufflesRules, AClickSelectsAFanTopAndASecondClickUnselectsIt)
{
    // No selection is passed, so the position starts with nothing selected; fan 0's top is 5C.
    Rules rules(MakeTable({{0, "2H 5C"}}));
    RecordingEffects fx;
    rules.onCard(Fan, 3, Click, fx); // an empty fan
    EXPECT_FALSE(rules.hasSelection());
    rules.onCard(Fan, 0, Click, fx);
    EXPECT_EQ(rules.selection(), 0);
    EXPECT_EQ(rules.selectedCard(), CardFromText("5C"));
    rules.onCard(Fan, 0, Click, fx);
    EXPECT_FALSE(rules.hasSelection());
    EXPECT_EQ(fx.sounds, QStringList({"select.wav", "unselect.wav"}));
    // Selecting and unselecting play sounds but take no BackUp snapshot.
    EXPECT_EQ(fx.backUps, 0);
}

// One attempt to move fan 0's selected 5C onto the top of fan 1.
struct FanMoveCase {
    const char* name;
    const char* target;   // fan 1, bottom first ("" = empty)
    bool moves;
};

TEST(ThreeShufflesRules, AFanTopGoesOnlyOntoTheNextHigherCardOfItsSuit)
{
    const FanMoveCase cases[] = {
        {"Five of clubs onto the Six of clubs", "9D 6C", true},
        {"Five of clubs onto the Six of spades", "9D 6S", false},
        {"Five of clubs onto the Six of hearts", "6H", false},
        {"Five of clubs onto the Seven of clubs", "7C", false},
        {"Five of clubs onto the Four of clubs", "4C", false},
        {"Five of clubs onto an empty fan", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second constructor argument selects fan 0, so a click on fan 1 tries the move at
        // once.
        const Rules before(MakeTable({{0, "2H 5C"}, {1, c.target}}), 0);
        Rules rules = before;
        RecordingEffects fx;
        rules.onCard(Fan, 1, Click, fx);
        if (c.moves) {
            EXPECT_EQ(FanText(rules, 0), "2H");
            // A move puts the card on top, so the target text gains " 5C" at its end.
            EXPECT_EQ(FanText(rules, 1), std::string(c.target) + " 5C");
            EXPECT_FALSE(rules.hasSelection());
            EXPECT_EQ(fx.sounds, QStringList({"one_move.wav"}));
            EXPECT_EQ(fx.backUps, 1);
        } else {
            // Rules compare as a whole, selection included, so a refused move leaves 5C still
            // selected.
            EXPECT_EQ(rules, before) << "nothing changes and the selection stays";
            EXPECT_TRUE(fx.sounds.isEmpty());
            EXPECT_EQ(fx.backUps, 0);
        }
    }
}

TEST(ThreeShufflesRules, AKingGoesNowhereButToItsFoundation)
{
    // KS on fan 0 is selected; fans 1 to 3 hold AS, QS and 2S, and the spades foundation already
    // holds the Queen.
    Rules rules(MakeTable({{0, "KS"}, {1, "AS"}, {2, "QS"}, {3, "2S"}}, "AH AC AD QS"), 0);
    RecordingEffects fx;
    for (int target : {1, 2, 3})
        rules.onCard(Fan, target, Click, fx);
    for (int k : {0, 1, 2})
        rules.onCard(Foundation, k, Click, fx);
    EXPECT_EQ(FanText(rules, 0), "KS");
    // Three Aces plus twelve spades up to the Queen give 15; the King then makes 16.
    EXPECT_EQ(rules.score(), 15);
    rules.onCard(Foundation, 3, Click, fx);
    EXPECT_EQ(FanText(rules, 0), "");
    EXPECT_EQ(rules.table().foundations.top[3], CardFromText("KS"));
    EXPECT_EQ(rules.score(), 16);
}

struct FoundationCase {
    const char* card;
    int foundation;
    const char* tops;
    bool goes;
};

TEST(ThreeShufflesRules, AFoundationTakesOnlyTheNextCardOfItsSuit)
{
    // Foundations go hearts, clubs, diamonds, spades by index; 2H on a foundation already topped
    // by 2H is refused like any card out of sequence.
    const FoundationCase cases[] = {
        {"2H", 0, "AH AC AD AS", true},
        {"2H", 1, "AH AC AD AS", false},
        {"2C", 1, "AH AC AD AS", true},
        {"2D", 2, "AH AC AD AS", true},
        {"2S", 3, "AH AC AD AS", true},
        {"3H", 0, "AH AC AD AS", false},
        {"3H", 0, "2H AC AD AS", true},
        {"2H", 0, "2H AC AD AS", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " on foundation " + std::to_string(c.foundation));
        // The card lies alone on fan 5, which the last constructor argument selects.
        const Rules before(MakeTable({{5, c.card}}, c.tops), 5);
        Rules rules = before;
        RecordingEffects fx;
        rules.onCard(Foundation, c.foundation, Click, fx);
        if (c.goes) {
            EXPECT_EQ(rules.table().foundations.top[c.foundation], CardFromText(c.card));
            // Each card played to a foundation adds one to the score.
            EXPECT_EQ(rules.score(), before.score() + 1);
            EXPECT_EQ(FanText(rules, 5), "");
            EXPECT_FALSE(rules.hasSelection());
            EXPECT_EQ(fx.sounds, QStringList({"oneplus.wav"}));
            EXPECT_EQ(fx.backUps, 1);
        } else {
            EXPECT_EQ(rules, before);
            EXPECT_TRUE(fx.sounds.isEmpty());
        }
    }
}

TEST(ThreeShufflesRules, AFoundationWithNothingSelectedDoesNothing)
{
    // Without a selection argument nothing is selected, so the foundation click has no card to
    // take.
    const Rules before(MakeTable({{0, "2H"}}));
    Rules rules = before;
    RecordingEffects fx;
    rules.onCard(Foundation, 0, Click, fx);
    EXPECT_EQ(rules, before);
    EXPECT_TRUE(fx.sounds.isEmpty());
}

TEST(ThreeShufflesRules, ProgrammaticMovesTakeNoSnapshot)
{
    Rules rules(MakeTable({{0, "2H"}, {1, "4C"}, {2, "5C"}}));
    RecordingEffects fx;
    // Programmatic steps still select and move: fan 0's 2H goes to hearts, raising the score to 5,
    // then 4C from fan 1 goes onto 5C on fan 2.
    rules.onCard(Fan, 0, Programmatic, fx);
    rules.onCard(Foundation, 0, Programmatic, fx);
    rules.onCard(Fan, 1, Programmatic, fx);
    rules.onCard(Fan, 2, Programmatic, fx);
    EXPECT_EQ(rules.score(), 5);
    EXPECT_EQ(FanText(rules, 2), "5C 4C");
    EXPECT_EQ(fx.backUps, 0);
}

// --- shuffles ------------------------------------------------------------------------------

TEST(ThreeShufflesRules, AShuffleAsksFirstAndNoChangesNothing)
{
    const Rules before(MakeTable({{0, "2H 5C"}, {4, "9D"}}));
    Rules rules = before;
    RecordingEffects fx;
    // Answering No must leave the table, the BackUp history and the action queue untouched.
    fx.answer = AskAnswer::No;
    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    ASSERT_EQ(fx.asked.size(), 1u);
    // The count in the text is shufflesLeft, which the deal sets to 2.
    EXPECT_EQ(fx.asked[0].text, "There are 2 shuffles left. Continue?");
    EXPECT_EQ(fx.asked[0].caption, "Are you shure?");
    EXPECT_EQ(fx.asked[0].buttons, AskButtons::YesNo);
    EXPECT_EQ(rules, before);
    EXPECT_EQ(fx.backUpsDropped, 0);
    EXPECT_TRUE(fx.actions.empty());
}

TEST(ThreeShufflesRules, TheShuffleQuestionInRussian)
{
    // Setting RusInterface switches both the question and its caption to their Russian texts.
    RusInterface = 1;
    Rules rules(MakeTable({{0, "2H"}}));
    RecordingEffects fx;
    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    ASSERT_EQ(fx.asked.size(), 1u);
    EXPECT_EQ(fx.asked[0].text, "Осталось 2 перетасовки. Продолжить?");
    EXPECT_EQ(fx.asked[0].caption, "Вы уверены?");
}

TEST(ThreeShufflesRules, AShuffleGathersTheFansInOrderAndDealsThemAgainInThreesWithAPause)
{
    // Cards on fans 0, 2, 7 and 15 check that gathering walks the fans in index order across empty
    // ones.
    Rules rules(MakeTable({{0, "2H 3H 4H"}, {2, "5C"}, {7, "9D TD"}, {15, "KS QS"}}));
    RecordingEffects fx;
    fx.answer = AskAnswer::Yes;
    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    // A confirmed shuffle drops the BackUp history once and spends one of the two shuffles.
    EXPECT_EQ(fx.backUpsDropped, 1);
    EXPECT_EQ(rules.table().shufflesLeft, 1);
    // Fan by fan, each bottom first.
    EXPECT_EQ(fx.gathered, CardsFromText("2H 3H 4H 5C 9D TD KS QS"));
    for (int f = 0; f < FanCount; ++f)
        EXPECT_TRUE(rules.table().fans[f].empty()) << f;
    // The fans stay empty until the queued redeal runs; redealing() reports that wait.
    EXPECT_TRUE(rules.redealing());

    // One step per card, a pause with a sound between two cards.
    const int n = int(fx.gathered.size());
    // With n = 8 cards that is 15 steps: 8 Call steps on RedealPile 0 with 7 pauses between them,
    // each pause sounding one_move.wav.
    ASSERT_EQ(int(fx.actions.size()), 2 * n - 1);
    for (int i = 0; i < 2 * n - 1; ++i) {
        if (i % 2 == 0)
            EXPECT_EQ(fx.actions[i], TableAction::call({Rules::RedealPile, 0})) << i;
        else
            EXPECT_EQ(fx.actions[i], TableAction::pause("one_move.wav")) << i;
    }

    // Clicks and buttons wait for the redeal.
    const Rules midway = rules;
    rules.onCard(Fan, 0, Click, fx);
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    EXPECT_EQ(rules, midway);
    EXPECT_EQ(fx.asked.size(), 1u);

    // Cleared so that only the sounds of the pauses are counted after the redeal.
    fx.sounds.clear();
    PlayRedeal(rules, fx);
    // Dealt from the end of the gathered cards, three to a fan: fewer cards fill fewer fans.
    EXPECT_EQ(FanText(rules, 0), "QS KS TD");
    EXPECT_EQ(FanText(rules, 1), "9D 5C 4H");
    EXPECT_EQ(FanText(rules, 2), "3H 2H");
    for (int f = 3; f < FanCount; ++f)
        EXPECT_TRUE(rules.table().fans[f].empty()) << f;
    EXPECT_FALSE(rules.redealing());
    // PlayRedeal sends each Call as a Programmatic step, so the redeal takes no snapshot and only
    // the 7 pauses sound.
    EXPECT_EQ(fx.sounds.size(), n - 1);
    EXPECT_EQ(fx.backUps, 0);
}

TEST(ThreeShufflesRules, TheSecondShuffleAsksWithOneAndThenNoShuffleIsLeft)
{
    Rules rules(MakeTable({{0, "2H 3H"}}));
    RecordingEffects fx;
    fx.answer = AskAnswer::Yes;
    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    PlayRedeal(rules, fx);
    // After one shuffle one is left, so the layout still offers both Draw and Shuffle.
    EXPECT_TRUE(rules.canShuffle());
    EXPECT_EQ(three_shuffles::Layout(rules).buttons.size(), 2u);

    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    PlayRedeal(rules, fx);
    ASSERT_EQ(fx.asked.size(), 2u);
    // The second question still says 1; shufflesLeft falls to 0 only after the answer.
    EXPECT_EQ(fx.asked[1].text, "There are 1 shuffles left. Continue?");
    EXPECT_EQ(rules.table().shufflesLeft, 0);
    EXPECT_FALSE(rules.canShuffle());
    const TableView view = three_shuffles::Layout(rules);
    ASSERT_EQ(view.buttons.size(), 1u) << "the Shuffle button is gone";
    EXPECT_EQ(view.buttons[0].posCode, Rules::DrawCode);

    const Rules after = rules;
    // With no shuffle left the button click neither asks nor changes anything.
    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    EXPECT_EQ(fx.asked.size(), 2u);
    EXPECT_EQ(rules, after);
}

TEST(ThreeShufflesRules, ShuffleDoesNothingWhileACardIsSelected)
{
    // Fan 0's top is selected, which keeps Shuffle from asking or acting.
    const Rules before(MakeTable({{0, "2H 5C"}}), 0);
    Rules rules = before;
    RecordingEffects fx;
    fx.answer = AskAnswer::Yes;
    rules.onCard(Button, Rules::ShuffleCode, Click, fx);
    EXPECT_TRUE(fx.asked.empty());
    EXPECT_EQ(rules, before);
}

// --- the draw ------------------------------------------------------------------------------

TEST(ThreeShufflesRules, ADrawAsksForAFanThenTakesTheChosenCardOutOfIt)
{
    Rules rules(MakeTable({{3, "2H 7S 9D 5C"}}));
    RecordingEffects fx;
    // Draw shows an Ok notice and enters draw mode; the dialog listing a fan's cards opens only on
    // the next fan click.
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    ASSERT_EQ(fx.asked.size(), 1u);
    EXPECT_EQ(fx.asked[0].text, "Select draw pile");
    EXPECT_EQ(fx.asked[0].caption, "");
    EXPECT_EQ(fx.asked[0].buttons, AskButtons::Ok);
    EXPECT_TRUE(rules.table().drawMode);
    EXPECT_EQ(fx.dialogs, 0);

    fx.dialogAnswers = {2}; // the second card from the bottom
    // Clicking fan 3 in draw mode opens its dialog; answer 2 counts from the bottom, so 7S is
    // taken out and the cards above it close the gap.
    rules.onCard(Fan, 3, Click, fx);
    EXPECT_EQ(fx.dialogs, 1);
    EXPECT_FALSE(rules.table().drawMode);
    EXPECT_EQ(rules.table().drawn, CardFromText("7S"));
    EXPECT_EQ(FanText(rules, 3), "2H 9D 5C");
    // The drawn card becomes the selection, and drawing it drops the BackUp history without taking
    // a new snapshot.
    EXPECT_EQ(rules.selection(), Rules::DrawnSource);
    EXPECT_EQ(fx.backUpsDropped, 1);
    EXPECT_EQ(fx.backUps, 0);

    const TableView view = three_shuffles::Layout(rules);
    const CardSpec* drawn = view.find({Rules::DrawnPile, 0});
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->pictureId, CardFromText("7S"));
    // The same spot that the layout test expects with English labels.
    EXPECT_EQ(QPoint(drawn->x, drawn->y), QPoint(227, 320));
    EXPECT_TRUE(drawn->highlighted);
    ASSERT_EQ(view.buttons.size(), 2u);
    EXPECT_EQ(view.buttons[1].text, "Cancel draw");

    // Clicking it does not unselect it.
    rules.onCard(Rules::DrawnPile, 0, Click, fx);
    EXPECT_EQ(rules.selection(), Rules::DrawnSource);
}

TEST(ThreeShufflesRules, CancelDrawPutsTheCardBackInItsPlaceAndKeepsTheDraw)
{
    const Rules before(MakeTable({{3, "2H 7S 9D 5C"}, {4, "8S"}}));
    Rules rules = before;
    RecordingEffects fx;
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    fx.dialogAnswers = {2};
    rules.onCard(Fan, 3, Click, fx);
    ASSERT_EQ(rules.table().drawn, CardFromText("7S"));
    // While it waits, the other moves of the drawn card are only its own.
    rules.onCard(Fan, 3, Click, fx);
    EXPECT_EQ(rules.table().drawn, CardFromText("7S"));

    // While a drawn card waits, the Draw button cancels: 7S returns to position 2 of fan 3 and the
    // whole position, draw mode off, equals the one before the draw.
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    EXPECT_EQ(rules, before);
    EXPECT_TRUE(rules.canDraw());
    EXPECT_EQ(three_shuffles::Layout(rules).buttons[1].text, "Draw card");
}

TEST(ThreeShufflesRules, ACancelledChoiceEndsTheDrawWithoutAChange)
{
    const Rules before(MakeTable({{3, "2H 7S 9D 5C"}}));
    Rules rules = before;
    RecordingEffects fx;
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    rules.onCard(Fan, 3, Click, fx); // no answers: cancelled
    EXPECT_EQ(fx.dialogs, 1);
    EXPECT_EQ(rules, before);
    // History is dropped only when a card is actually drawn, so a cancelled dialog drops nothing.
    EXPECT_EQ(fx.backUpsDropped, 0);
}

TEST(ThreeShufflesRules, AFanThatChangedWhileTheDialogWasOpenGivesNoCard)
{
    // The window holds the table while the dialog is open; should the fan change all the same,
    // the chosen position no longer names the card the player chose.
    struct ChangingEffects : RecordingEffects {
        std::function<void()> meanwhile;
        // Runs meanwhile before answering, which replaces the rules while the dialog is up.
        int askDialog(const DialogRun& run) override
        {
            meanwhile();
            return RecordingEffects::askDialog(run);
        }
    } fx;
    Rules rules(MakeTable({{3, "2H 7S 9D 5C"}}));
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    Table changed = rules.table();
    changed.fans[3] = CardsFromText("7S 9D 5C");
    changed.drawMode = false;
    // Answer 1 names the bottom card: 2H in the fan as it was when the draw began, 7S in the
    // changed one.
    fx.meanwhile = [&] { rules = Rules(changed); };
    fx.dialogAnswers = {1};
    rules.onCard(Fan, 3, Click, fx);
    EXPECT_EQ(fx.dialogs, 1);
    // The rules keep the changed table as it is, select nothing and drop no history.
    EXPECT_EQ(rules.table(), changed);
    EXPECT_FALSE(rules.hasSelection());
    EXPECT_EQ(fx.backUpsDropped, 0);
}

struct DrawnPlayCase {
    const char* name;
    int pile;
    int posCode;
    const char* fan4After;
};

TEST(ThreeShufflesRules, ThePlayedDrawnCardIsGoneAndNoDrawIsLeft)
{
    const DrawnPlayCase cases[] = {
        {"onto a fan", Fan, 4, "8S 7S"},
        {"onto a foundation", Foundation, 3, "8S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The spades foundation tops at 6S and fan 4 holds 8S, so the drawn 7S fits both targets.
        Rules rules(MakeTable({{3, "2H 7S 9D 5C"}, {4, "8S"}}, "AH AC AD 6S"));
        RecordingEffects fx;
        rules.onCard(Button, Rules::DrawCode, Click, fx);
        fx.dialogAnswers = {2};
        rules.onCard(Fan, 3, Click, fx);
        // fx.clear() resets the record so that the counts below cover only the play of the drawn
        // card.
        fx.clear();
        rules.onCard(c.pile, c.posCode, Click, fx);
        EXPECT_EQ(FanText(rules, 4), c.fan4After);
        EXPECT_EQ(rules.table().drawn, NoCard);
        EXPECT_FALSE(rules.hasSelection());
        EXPECT_FALSE(rules.canDraw());
        EXPECT_EQ(FanText(rules, 3), "2H 9D 5C") << "its fan keeps the rest";
        EXPECT_EQ(fx.backUps, 0);
        EXPECT_EQ(fx.backUpsDropped, 1) << "playing the drawn card cannot be taken back";

        // The card lies on the table exactly once, and no button offers another draw.
        const TableView view = three_shuffles::Layout(rules);
        EXPECT_EQ(view.find({Rules::DrawnPile, 0}), nullptr);
        int shown = 0;
        for (const CardSpec& w : view.windows)
            shown += w.pictureId == CardFromText("7S") && w.enabled;
        EXPECT_EQ(shown, 1);
        ASSERT_EQ(view.buttons.size(), 1u);
        // Only Shuffle is left; Draw is gone once its card is played.
        EXPECT_EQ(view.buttons[0].posCode, Rules::ShuffleCode);

        rules.onCard(Button, Rules::DrawCode, Click, fx);
        // The Draw code is still ignored: no notice and no draw mode.
        EXPECT_FALSE(rules.table().drawMode);
        EXPECT_TRUE(fx.asked.empty());
    }
}

TEST(ThreeShufflesRules, DrawDoesNothingWhileAnOrdinaryCardIsSelected)
{
    // Fan 3's 7S is selected as an ordinary fan card, which stops Draw before any notice.
    const Rules before(MakeTable({{3, "2H 7S"}}), 3);
    Rules rules = before;
    RecordingEffects fx;
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    EXPECT_TRUE(fx.asked.empty());
    EXPECT_EQ(rules, before);
}

TEST(ThreeShufflesRules, ARightClickShowsTheFanAlsoInDrawModeAndChangesNothing)
{
    Rules rules(MakeTable({{3, "2H 7S 9D 5C"}}));
    RecordingEffects fx;
    // A right click opens the fan's dialog outside draw mode too; in draw mode, even with answer 1
    // given, it takes no card.
    rules.onCard(Fan, 3, RightClick, fx);
    EXPECT_EQ(fx.dialogs, 1);
    rules.onCard(Button, Rules::DrawCode, Click, fx);
    const Rules drawing = rules;
    fx.dialogAnswers = {1};
    rules.onCard(Fan, 3, RightClick, fx);
    EXPECT_EQ(fx.dialogs, 2);
    EXPECT_EQ(rules, drawing) << "still in draw mode, nothing drawn";
    EXPECT_TRUE(fx.sounds.isEmpty());
}

// --- AutoPlay and BackUp ----------------------------------------------------------------------

struct AutoPlayCase {
    // The fan AutoPlay should offer, or nullopt when it should find none.
    const char* name;
    Table table;
    std::optional<int> fan;
};

TEST(ThreeShufflesRules, AutoPlayTakesTheFirstFanWhoseTopFitsAFoundation)
{
    // In drawing, 2H would fit hearts but draw mode is on; in waiting, 3C waits as the drawn card
    // from fan 2 while 2H on fan 1 would fit.
    Table drawing = MakeTable({{1, "2H"}});
    drawing.drawMode = true;
    Table waiting = MakeTable({{1, "2H"}, {2, "5C"}});
    waiting.drawn = CardFromText("3C");
    waiting.drawnFan = 2;
    waiting.drawnPosition = 0;
    // Fans are tried from index 0: 5C on fan 0 fits no foundation and 2H on fan 3 does, so 2C on
    // fan 6 is never reached.
    const AutoPlayCase cases[] = {
        {"a fan top that does not fit comes first", MakeTable({{0, "5C"}, {3, "2H"}, {6, "2C"}}), 3},
        {"no limit: a Queen goes on its Jack", MakeTable({{2, "QD"}}, "AH AC JD AS"), 2},
        {"nothing fits", MakeTable({{0, "5C"}, {15, "3H"}}), std::nullopt},
        {"an empty table", MakeTable({}), std::nullopt},
        {"draw mode waits", drawing, std::nullopt},
        {"a drawn card waits", waiting, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rules rules(c.table);
        const std::optional<CardSpot> spot = rules.autoPlayCandidate(0, 0);
        if (c.fan)
            EXPECT_EQ(spot, (CardSpot{Fan, *c.fan}));
        else
            EXPECT_FALSE(spot.has_value());
    }
}

TEST(ThreeShufflesRules, AutoPlaysStepsSelectTheCardAndFindItsFoundation)
{
    // Fan 4's top is 2D; the candidate is that fan, and the first Programmatic step on it only
    // selects the card.
    Rules rules(MakeTable({{4, "9S 2D"}}));
    RecordingEffects fx;
    const std::optional<CardSpot> from = rules.autoPlayCandidate(0, 0);
    ASSERT_TRUE(from.has_value());
    rules.onCard(from->pile, from->posCode, Programmatic, fx);
    EXPECT_EQ(rules.selectedSpot(), (CardSpot{Fan, 4}));
    const std::optional<CardSpot> to = rules.foundationTarget();
    // foundationTarget finds diamonds, index 2, for the selected 2D, and playing there raises the
    // score from 4 to 5.
    ASSERT_EQ(to, (CardSpot{Foundation, 2}));
    rules.onCard(to->pile, to->posCode, Programmatic, fx);
    EXPECT_EQ(rules.score(), 5);
    EXPECT_EQ(fx.sounds, QStringList({"select.wav", "oneplus.wav"}));
    EXPECT_EQ(fx.backUps, 0);
}

TEST(ThreeShufflesRules, TheSnapshotOfAMoveHoldsThePositionBeforeIt)
{
    const Rules before(MakeTable({{0, "2H 5C"}, {1, "9D 6C"}}));
    Rules rules = before;
    RecordingEffects fx;
    Rules snapshot;
    // The snapshot is copied at each BackUp call, so it holds the rules as they are at that
    // moment.
    fx.onBackUp = [&] { snapshot = rules; };
    rules.onCard(Fan, 0, Click, fx);
    rules.onCard(Fan, 1, Click, fx);
    ASSERT_EQ(fx.backUps, 1);
    // The snapshot is taken during the move, after 5C was selected but before it moved, so only
    // the selection differs from before.
    snapshot.clearSelection();
    EXPECT_EQ(snapshot, before);
}

} // namespace
