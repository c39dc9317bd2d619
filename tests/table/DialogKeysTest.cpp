// The table's dialogs from the keyboard alone: where the focus opens, where Tab and the arrows
// take it, what Enter, Space and Escape do; and that the cards show the keyboard's mark only
// once the keys are in use.

#include "KeyboardPlay.h"
#include "TestSupport.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "table/CardPictures.h"
#include "table/CardWindow.h"
#include "table/Cartoon.h"
#include "table/Config.h"
#include "table/DeckSel.h"
#include "table/DrawCard.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>
#include <numeric>

using namespace keyboard_play;

namespace {

// n card numbers counting up from 20; Cards(3) gives {20, 21, 22}.
std::vector<int> Cards(int n)
{
    std::vector<int> cards(size_t(n), 0);
    std::iota(cards.begin(), cards.end(), 20);
    return cards;
}

// The cards wearing the keyboard's mark.
std::vector<int> Marked(const std::vector<TCardWindow*>& cards)
{
    // Indexes of the windows that draw the keyboard mark.
    std::vector<int> on;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i]->hasKeyboardCursor())
            on.push_back(int(i));
    return on;
}

std::vector<TCardWindow*> Backs(TConfig& d)
{
    std::vector<TCardWindow*> backs;
    for (int i = 0; i < 10; ++i)
        backs.push_back(d.card(i));
    return backs;
}

QDialog* ConfigDialog()
{
    // A known current back, so the Escape case can show it is unchanged.
    BackPicture = 4;
    return new TConfig;
}
// Choice passes false and LookOnly passes true. The cases below show the true one opening on
// Cancel and letting Space choose nothing.
QDialog* Choice(int cards) { return new TDrawCard(nullptr, Cards(cards), false); }
QDialog* LookOnly() { return new TDrawCard(nullptr, Cards(5), true); }
QDialog* Speed()
{
    // Starting speeds: the accepting case ends with 11 and 52.
    FrameCount = 10;
    FrameDelay = 50;
    return new TCartoon;
}

// Two decks of one colour each, and no shipped ones.
QDialog* DecksDialog(bool withDecks)
{
    SetDataDirectory(QDir(testing_support::WorkDir()).filePath("no-data"));
    // Removes any CARDS folder first, so each case sees only the decks made here. Both decks are
    // filled blue; the cases check only names and paths.
    QDir(QDir(testing_support::WorkDir()).filePath("CARDS")).removeRecursively();
    if (withDecks)
        for (const char* name : {"Blue.CRD", "Red.CRD"}) {
            const QString dir = QDir(testing_support::WorkDir()).filePath(QString("CARDS/") + name);
            QDir().mkpath(dir);
            QImage picture(20, 30, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            for (int i = 1; i <= 52; ++i)
                picture.save(QDir(dir).filePath(QString("C%1.BMP").arg(i)), "BMP");
        }
    return new TDeckSel;
}

auto card(int i)
{
    // Takes the i-th card window of the open TDrawCard; at() throws for an index past the end.
    return On<TDrawCard>([i](TDrawCard& d) { return d.cardWindows().at(size_t(i)); });
}
auto back(int i)
{
    // Takes back i of the open TConfig.
    return On<TConfig>([i](TConfig& d) { return d.card(i); });
}

const Key Tab{Qt::Key_Tab};
// Shift+Tab, which moves the focus backwards.
const Key BackTab{Qt::Key_Tab, Qt::ShiftModifier};
const Key Left{Qt::Key_Left}, Right{Qt::Key_Right}, Up{Qt::Key_Up}, Down{Qt::Key_Down};
const Key Home{Qt::Key_Home}, End{Qt::Key_End};
const Key Space{Qt::Key_Space}, Enter{Qt::Key_Return}, Escape{Qt::Key_Escape};
const Key PageUp{Qt::Key_PageUp};

TEST(TableDialogKeys, EveryDialogWorksFromTheKeyboard)
{
    const auto configOk = On<TConfig>([](TConfig& d) { return d.okButton(); });
    const auto configCancel = On<TConfig>([](TConfig& d) { return d.cancelButton(); });
    const auto drawOk = On<TDrawCard>([](TDrawCard& d) { return d.okButton(); });
    const auto drawCancel = On<TDrawCard>([](TDrawCard& d) { return d.cancelButton(); });
    const auto decks = On<TDeckSel>([](TDeckSel& d) { return d.list(); });
    const auto standard = On<TDeckSel>([](TDeckSel& d) { return d.standardButton(); });
    const auto frames = On<TCartoon>([](TCartoon& d) { return d.framesSlider(); });
    const auto pause = On<TCartoon>([](TCartoon& d) { return d.pauseSlider(); });

    // As the entries read, each case gives a name, a dialog maker, the opening focus, the keys,
    // how the dialog ends, the focus if it stays open, and an optional check. Worked traces on the
    // backs: 0, Right, Right gives 2, Down gives 7, Left gives 6. Down, Right, Right gives 7, and
    // Space and Enter set BackPicture 7. For nine cards in rows of seven: End gives 8, Up gives 1,
    // Right gives 2, Down finds no column 2 in the short row and lands on 8.
    const KeyCase cases[] = {
        // Select back picture: two rows of five backs, then OK and Cancel.
        {"backs: the arrows walk the rows", ConfigDialog, back(0), {Right, Right, Down, Left},
         Ends::Open, back(6)},
        {"backs: the ends stay put", ConfigDialog, back(0), {Left, Up, End, Right, Down, Home},
         Ends::Open, back(0)},
        {"backs: Tab goes from the backs to OK", ConfigDialog, back(0), {Right, Tab}, Ends::Open,
         configOk},
        {"backs: then to Cancel", ConfigDialog, back(0), {Right, Tab, Tab}, Ends::Open,
         configCancel},
        {"backs: and back to the same back", ConfigDialog, back(0), {Right, Tab, Tab, Tab},
         Ends::Open, back(1)},
        {"backs: Shift+Tab goes to Cancel", ConfigDialog, back(0), {Right, BackTab}, Ends::Open,
         configCancel},
        {"backs: Space chooses, Enter sets the back", ConfigDialog, back(0),
         {Down, Right, Right, Space, Enter}, Ends::Accepted, nullptr,
         [](QDialog&) { EXPECT_EQ(BackPicture, 7); }},
        {"backs: Space again takes the choice back", ConfigDialog, back(0), {Space, Space},
         Ends::Open, back(0),
         [](QDialog& d) { EXPECT_EQ(static_cast<TConfig&>(d).selected(), -1); }},
        {"backs: Enter without a choice asks and stays", ConfigDialog, back(0), {Enter}, Ends::Open,
         back(0),
         [](QDialog&) {
             // Enter with nothing chosen raises exactly one prompt, the same "Select card." the
             // mouse path gives.
             ASSERT_EQ(testing_support::Asked().size(), 1u);
             EXPECT_EQ(testing_support::Asked()[0].text, "Select card.");
         }},
        {"backs: Escape changes nothing", ConfigDialog, back(0), {Space, Escape}, Ends::Rejected,
         nullptr, [](QDialog&) { EXPECT_EQ(BackPicture, 4); }},

        // Select Card: rows of seven, the last one maybe shorter.
        {"cards: Down from a column the short row lacks lands on its last card",
         [] { return Choice(9); }, card(0), {End, Up, Right, Down}, Ends::Open, card(8)},
        {"cards: Space chooses, Enter takes it", [] { return Choice(9); }, card(0),
         {Right, Down, Left, Space, Enter}, Ends::Accepted, nullptr,
         [](QDialog&) { EXPECT_EQ(ChosenCard, 7); }},
        {"cards: Tab goes on to OK", [] { return Choice(3); }, card(0), {Tab}, Ends::Open, drawOk},
        {"cards: then to Cancel", [] { return Choice(3); }, card(0), {Tab, Tab}, Ends::Open,
         drawCancel},
        {"cards: Enter without a choice asks and stays", [] { return Choice(3); }, card(0), {Enter},
         Ends::Open, card(0),
         [](QDialog&) { EXPECT_EQ(testing_support::Asked().size(), 1u); }},
        {"cards: Escape leaves no choice", [] { return Choice(3); }, card(0), {Space, Escape},
         Ends::Rejected, nullptr, [](QDialog&) { EXPECT_EQ(ChosenCard, -1); }},
        {"look at stack: opens on Close, Enter closes", LookOnly, drawCancel, {Enter},
         Ends::Rejected},
        {"look at stack: Escape closes", LookOnly, drawCancel, {Escape}, Ends::Rejected},
        {"look at stack: Tab leads to the cards, read one by one; Space chooses nothing",
         LookOnly, drawCancel, {Tab, Right, Right, Space}, Ends::Open, card(2),
         [](QDialog&) { EXPECT_EQ(ChosenCard, -1); }},
        {"look at stack: and on back to Close", LookOnly, drawCancel, {Tab, Right, Tab},
         Ends::Open, drawCancel},

        // Select Deck.
        {"decks: Down picks the next deck, Enter uses it", [] { return DecksDialog(true); }, decks,
         {Down, Enter}, Ends::Accepted, nullptr,
         [](QDialog&) { EXPECT_EQ(UserDeckPath, "CARDS\\Red.CRD\\"); }},
        {"decks: Tab goes on to Use this deck, then to the standard deck",
         [] { return DecksDialog(true); }, decks, {Tab, Tab}, Ends::Open, standard},
        {"decks: Escape", [] { return DecksDialog(true); }, decks, {Down, Escape}, Ends::Rejected,
         nullptr, [](QDialog&) { EXPECT_EQ(UserDeckPath, ""); }},
        {"no decks: opens on the standard deck, Enter uses it", [] { return DecksDialog(false); },
         standard, {Enter}, Ends::Accepted},

        // Velocity of cards displacement.
        {"speed: the arrows move the slider, Enter keeps it", Speed, frames,
         {PageUp, Tab, Right, Right, Enter}, Ends::Accepted, nullptr,
         [](QDialog&) {
             // PageUp on the first slider raised FrameCount from 10 to 11, and two Rights on the
             // second raised FrameDelay from 50 to 52.
             EXPECT_EQ(FrameCount, 11);
             EXPECT_EQ(FrameDelay, 52);
         }},
        {"speed: Tab reaches the second slider", Speed, frames, {Tab}, Ends::Open, pause},
        {"speed: Escape keeps the old speed", Speed, frames, {PageUp, Escape}, Ends::Rejected,
         nullptr, [](QDialog&) { EXPECT_EQ(FrameCount, 10); }},
    };
    for (const KeyCase& c : cases) {
        // Prompts and the deck path are reset before each case, so one case's leftovers cannot
        // satisfy the next case's checks.
        testing_support::Asked().clear();
        UserDeckPath.clear();
        Play(c);
    }
    // The path was last cleared before the speed cases, so this reload leaves no user deck behind.
    LoadUserDeck();
}

// A player with the mouse sees the cards as ever; the first key puts the mark on the card with
// the focus, and it follows the focus.
TEST(TableDialogKeys, TheCardsShowTheKeyboardMarkOnceTheKeysAreUsed)
{
    TDrawCard dialog(nullptr, Cards(5), false);
    Open(dialog);
    EXPECT_TRUE(Marked(dialog.cardWindows()).empty());
    // A click chooses card 3 but leaves the focus on card 0 and puts no mark anywhere.
    QTest::mouseClick(dialog.cardWindows()[3], Qt::LeftButton);
    EXPECT_EQ(ChosenCard, 3);
    EXPECT_TRUE(Marked(dialog.cardWindows()).empty()) << "a click moves no focus";
    EXPECT_EQ(QApplication::focusWidget(), dialog.cardWindows()[0]);

    // The first key moves the focus to card 1, and only then does the mark appear.
    Press(Qt::Key_Right);
    EXPECT_EQ(Marked(dialog.cardWindows()), std::vector<int>{1});
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Marked(dialog.cardWindows()).empty()) << "the mark leaves with the focus";
    // Shift+Tab brings the focus, and with it the mark, back to card 1.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Marked(dialog.cardWindows()), std::vector<int>{1});

    TConfig backs;
    Open(backs);
    EXPECT_TRUE(Marked(Backs(backs)).empty());
    // On the backs, Space both marks back 0 and chooses it.
    Press(Qt::Key_Space);
    EXPECT_EQ(Marked(Backs(backs)), std::vector<int>{0});
    EXPECT_EQ(backs.selected(), 0);
}

} // namespace
