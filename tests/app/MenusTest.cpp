// The menu bar of each language, the command bar and the check marks.

#include "AppFixture.h"

#include "app/CommandIds.h"
#include "app/Pictures.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace testing_support;

namespace {

// The menu bar as an indented outline: "-" for a separator, "[n] text" for a command.
void Outline(const QList<QAction*>& actions, int depth, QString& out)
{
    // Two spaces of indent per depth; a submenu prints its text with " >" and then its actions one
    // level deeper, and a command prints its id from data() and its full text.
    for (QAction* a : actions) {
        out += QString(depth * 2, QLatin1Char(' '));
        if (a->isSeparator())
            out += QStringLiteral("-\n");
        else if (a->menu()) {
            out += a->text() + QStringLiteral(" >\n");
            Outline(a->menu()->actions(), depth + 1, out);
        } else
            out += QStringLiteral("[%1] %2\n").arg(a->data().toInt()).arg(a->text());
    }
}

// Compared character for character with the built outline, so ampersands, the tab before the
// Alt+F4 shortcut and every space count.
const char* const EnglishMenus = R"(&Game >
  [1682] &Pyramid
  [1683] &Golf
  [1688] &Klondike
  [1687] &Canfield
  [1684] Co&rners
  [1685] C&alculation
  [1689] &3 shuffles
  [1686] &Reno
  -
  [1709] &Turkish kerchief
  [1711] &FreeCell
  -
  [11844] &Statistics
  -
  [11843] &New Player
  -
  [24310] E&xit	Alt+F4
&Tour sequence >
  [1692] &Continue to next game
  [1693] Show s&core
  [1694] Show &high scores
  [1695] &Finish tour sequence
  [1691] &Start a new tour
[1699] &BackUp
&Options >
  [1697] &AutoPlay
  [1696] &Sound effects
  [11850] Show &Intro on startup
  [11842] &Velocity of displacement 
  [1690] &Back picture
  [11845] Select &Deck
  -
  S&pecial >
    [11847] Change &password
    [11848] Clear &statistic
    [11849] &Delete player from tablor club
  -
  [1707] &Russian interface
  [1708] &English interface
&Help >
  How to &play >
    [1698] &Pyramid
    [1706] &Golf
    [1705] &Klondike
    [1704] &Canfield
    [1703] Co&rners
    [1702] C&alculation
    [1701] &3 shuffles
    [1700] &Reno
    -
    [1710] &Turkish kerchief
    [1712] &FreeCell
  [2009] &About...
)";

// The same ids in the same order as the English bar; only the texts differ.
const char* const RussianMenus = R"(&Игра >
  [1682] &Пирамида
  [1683] &Гольф
  [1688] Ко&сынка
  [1687] &Кэнфилд
  [1684] &Уголки
  [1685] &Ряды
  [1689] &3 перетасовки
  [1686] Р&ено
  -
  [1709] &Турецкий платок
  [1711] Сво&бодная ячейка
  -
  [11844] &Статистика
  -
  [11843] &Новый игрок
  -
  [24310] Выход	Alt+F4
&Тур >
  [1692] &Перейти к следующей игре
  [1693] Показать текущий &счет
  [1694] За&л славы
  [1695] &Завершить тур
  [1691] &Начать новый тур
[1699] &Отменить ход
&Настройки >
  [1697] &Автоукладка карт
  [1696] &Звуковое сопровождение
  [11850] Заставка при запуске
  [11842] &Скорость перемещения
  [1690] Ру&башка
  [11845] &Вид колоды
  -
  С&пециальные >
    [11847] Сменить &пароль
    [11848] Очистить &статистику
    [11849] &Удалить игрока из клуба
  -
  [1707] &Русский интерфейс
  [1708] &English interface
&Справка >
  &Как играть >
    [1698] &Пирамида
    [1706] &Гольф
    [1705] Ко&сынка
    [1704] &Кэнфилд
    [1703] &Уголки
    [1702] &Ряды
    [1701] &3 перетасовки
    [1700] &Рено
    -
    [1710] &Турецкий платок
    [1712] Сво&бодная ячейка
  [2009] &О программе
)";

class Menus : public AppFixture {};

TEST_F(Menus, EachLanguageHasItsWholeMenuBar)
{
    const struct {
        int language;
        const char* expected;
    } cases[] = {{0, EnglishMenus}, {1, RussianMenus}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        RusInterface = c.language;
        makeFrame();
        QString outline;
        Outline(frame->menuBar()->actions(), 0, outline);
        EXPECT_EQ(outline, QString::fromUtf8(c.expected));
        // The menu bar shows texts only (BackUp sits on it directly).
        for (QAction* a : frame->menuBar()->actions())
            EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
        // The frame is deleted on each pass so the next makeFrame builds its menus for the next
        // language.
        delete frame.data();
    }
}

TEST_F(Menus, TheFrameIsCaptionedTablora)
{
    makeFrame();
    EXPECT_EQ(frame->windowTitle(), "Tablora");
    EXPECT_FALSE(frame->windowIcon().isNull());
    EXPECT_TRUE(frame->windowIcon().availableSizes().contains(QSize(32, 32)));
}

// The command bar as text: "[n]" for a button, "<w>" for a spacer of w pixels.
QString BarOutline(QToolBar* bar)
{
    QString out;
    for (QAction* a : bar->actions()) {
        // An action whose widget is not a tool button is a spacer and is written as its width in
        // pixels; anything else is written as its command id.
        if (QWidget* w = bar->widgetForAction(a); w && !qobject_cast<QToolButton*>(w))
            out += QStringLiteral("<%1>").arg(w->width());
        else
            out += QStringLiteral("[%1]").arg(a->data().toInt());
    }
    return out;
}

TEST_F(Menus, CommandBarHoldsItsButtonsAndSpacersInOrder)
{
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        RusInterface = language;
        makeFrame();
        QToolBar* bar = frame->commandBar();
        // 4-pixel spacers sit between game buttons and 12-pixel ones between groups, while the
        // tour buttons sit side by side; the layout is the same in both languages.
        EXPECT_EQ(BarOutline(bar),
                  "[1682]<4>[1683]<4>[1688]<4>[1687]<4>[1684]<4>[1685]<4>[1689]<4>[1686]<4>"
                  "[1709]<4>[1711]<12>[1691][1692][1695][1693][1694][11844]<12>[1699]<12>"
                  "[11843][24310]<12>[2009]");
        EXPECT_EQ(bar->iconSize(), QSize(20, 20));
        EXPECT_EQ(bar->font().pointSize(), 10);
        delete frame.data();
    }
}

TEST_F(Menus, ButtonsShowTheirHintsAndOwnPictures)
{
    makeFrame();
    const struct {
        int command;
        const char* hint;
    } hints[] = {
        {CmPyramid, "Start 'Pyramyd' game"},   {CmGolf, "Start 'Golf' game"},
        {CmKlondike, "Start 'Klondike' game"}, {CmCanfield, "Start 'Canfield' game"},
        {CmCorners, "Start 'Corners' game"},   {CmCalculation, "Start 'Calculation' game"},
        {CmThreeShuffles, "Start '3 shuffles' game"}, {CmReno, "Start 'Reno' game"},
        {CmTurkishKerchief, "Start 'Turkish kerchief' game"},
        {CmFreeCell, "Start 'FreeCell' game"}, {CmBackUp, "Cancel last move"},
        {CmStatistics, "Current game statistics"}, {CmNewPlayer, "Select a new player"},
        {CmExit, "Quits Tablora"},             {CmAbout, "About the Tablora application"},
        // The tour buttons have no hint.
        {CmStartTour, ""}, {CmNextTourGame, ""}, {CmFinishTour, ""}, {CmShowTourScore, ""},
        {CmHallOfFame, ""},
    };
    // Each picture is compared with all those before it, so two commands sharing a picture fail
    // the check.
    QList<QImage> pictures;
    for (const auto& h : hints) {
        SCOPED_TRACE(h.command);
        QAction* a = frame->barAction(h.command);
        ASSERT_NE(a, nullptr);
        auto* button = qobject_cast<QToolButton*>(frame->commandBar()->widgetForAction(a));
        ASSERT_NE(button, nullptr);
        // An empty hint skips the tooltip check, as for the tour buttons.
        if (*h.hint) {
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(h.hint));
        }
        const QPixmap picture = ButtonPicture(h.command);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(20, 20));
        const QImage image = picture.toImage();
        EXPECT_FALSE(pictures.contains(image)) << "each button has a picture of its own";
        pictures.append(image);
        // A scale of 2.0 doubles the 20-pixel picture to 40 by 40.
        EXPECT_EQ(ButtonPicture(h.command, 2.0).size(), QSize(40, 40));
    }
    // CmSound has no button on the bar, so ButtonPicture returns a null pixmap for it.
    EXPECT_TRUE(ButtonPicture(CmSound).isNull()) << "no button, no picture";
}

TEST_F(Menus, UndockedCommandBarFloatsWithItsCaption)
{
    makeFrame();
    QDockWidget* dock = frame->commandDock();
    // Docked at the top the bar uses a title bar widget of its own and a vertical caption;
    // floating removes both, and docking again brings them back.
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(frame->dockWidgetArea(dock), Qt::TopDockWidgetArea);
    dock->setFloating(true);
    // Events are processed so that the change to a floating window has taken effect before it is
    // checked.
    QApplication::processEvents();
    EXPECT_TRUE(dock->isWindow());
    EXPECT_EQ(dock->windowTitle(), "Tablor Club Commands");
    EXPECT_EQ(dock->titleBarWidget(), nullptr) << "floating, it shows its own caption";
    EXPECT_FALSE(dock->features() & QDockWidget::DockWidgetVerticalTitleBar)
        << "the caption reads across";
    EXPECT_LT(dock->height(), 120) << "a small window, not a frame";
    dock->setFloating(false);
    QApplication::processEvents();
    EXPECT_NE(dock->titleBarWidget(), nullptr);
    EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetVerticalTitleBar);
}

TEST_F(Menus, CheckMarksFollowTheSettings)
{
    const struct {
        int language;
        bool sound, autoPlay, intro;
    } cases[] = {{0, true, true, true}, {1, false, true, false}, {0, true, false, false}};
    for (const auto& c : cases) {
        RusInterface = c.language;
        SoundFlag = c.sound;
        AutoPlay = c.autoPlay;
        ShowIntro = c.intro;
        makeFrame();
        EXPECT_EQ(frame->action(CmSound)->isChecked(), c.sound);
        EXPECT_EQ(frame->action(CmAutoPlay)->isChecked(), c.autoPlay);
        EXPECT_EQ(frame->action(CmShowIntro)->isChecked(), c.intro);
        EXPECT_EQ(frame->action(CmRussian)->isChecked(), c.language != 0);
        EXPECT_EQ(frame->action(CmEnglish)->isChecked(), c.language == 0);
        EXPECT_FALSE(frame->action(CmKlondike)->isChecked());
        delete frame.data();
    }
}

TEST_F(Menus, TogglesWriteOneOrZeroAndMoveTheirMark)
{
    const struct {
        int command;
        const char* key;
        bool* flag;
    } cases[] = {
        {CmSound, "SoundFlag", &SoundFlag},
        {CmAutoPlay, "AutoPlay", &AutoPlay},
        {CmShowIntro, "ShowIntro", &ShowIntro},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The file is deleted on each pass, so after a toggle it holds only the [Main] section and
        // this one key.
        QFile::remove(QStringLiteral("Tablor.ini"));
        *c.flag = true;
        makeFrame();
        frame->dispatch(c.command);
        EXPECT_FALSE(*c.flag);
        EXPECT_FALSE(frame->action(c.command)->isChecked());
        // The exact comparison shows a toggle writes 0 or 1 and nothing else, and the second
        // dispatch turns the flag, mark and value back.
        EXPECT_EQ(settingsText(), QByteArray("[Main]\n") + c.key + "=0\n");
        frame->dispatch(c.command);
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(frame->action(c.command)->isChecked());
        EXPECT_EQ(settingsText(), QByteArray("[Main]\n") + c.key + "=1\n");
        delete frame.data();
    }
}

TEST_F(Menus, CheckMarksAreSetInTheOptionsMenuWhateverItsCaption)
{
    makeFrame();
    QAction* options = nullptr;
    // Looks up the options menu by its English text only so the test can rename it later.
    for (QAction* a : frame->menuBar()->actions())
        if (a->text() == "&Options")
            options = a;
    ASSERT_NE(options, nullptr);
    // Only the menu item's mark is changed here; a command outside the options menu, Klondike,
    // stays unmarked even when true is asked.
    CheckOptionsMenuItem(frame, CmSound, false);
    EXPECT_FALSE(frame->action(CmSound)->isChecked());
    // Commands outside the options menu are not marked.
    CheckOptionsMenuItem(frame, CmKlondike, true);
    EXPECT_FALSE(frame->action(CmKlondike)->isChecked());
    // The menu is found by what it is, not by the words on it.
    options->setText(QStringLiteral("&Choices"));
    CheckOptionsMenuItem(frame, CmSound, true);
    EXPECT_TRUE(frame->action(CmSound)->isChecked());
}

} // namespace
