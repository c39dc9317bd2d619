#include "app/Frame.h"

#include "app/CommandIds.h"
#include "app/DlgClient.h"
#include "app/Enablers.h"
#include "app/MenuTable.h"
#include "app/Pictures.h"
#include "club/StatDialogUnits.h"
#include "core/Settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <vector>

namespace {

// How often the command bar's buttons follow their enablers (menus are refreshed as they open).
constexpr int RefreshIntervalMs = 100;

// The grip of the docked command bar: dragging it or double-clicking it undocks the bar (the dock
// does that with the mouse events this widget leaves to it).
class TBarGrip : public QWidget {
public:
    explicit TBarGrip(QWidget* parent) : QWidget(parent)
    {
        setFixedWidth(8);
        setCursor(Qt::SizeAllCursor);
        setToolTip(QString::fromLatin1(CommandBarCaption));
        setAccessibleName(QString::fromLatin1(CommandBarCaption));
    }
    QSize sizeHint() const override { return QSize(8, 20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        for (int y = 4; y + 2 < height() - 2; y += 4) {
            p.fillRect(2, y, 2, 2, dark);
            p.fillRect(3, y + 1, 1, 1, light);
            p.fillRect(5, y + 2, 2, 2, dark);
        }
    }
    void mousePressEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->ignore(); }
};

} // namespace

TSDIDecFrame::TSDIDecFrame(const QString& caption, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(caption);
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new TTabloraDlgClient(this);
    setCentralWidget(client_);
    buildMenus();
    buildCommandBar();
    buildShortcuts();
    client_->updateCheckMarks();

    refresh_ = new QTimer(this);
    refresh_->setInterval(RefreshIntervalMs);
    connect(refresh_, &QTimer::timeout, this, &TSDIDecFrame::refreshVisibleCommands);
    refresh_->start();
    refreshCommands();
    // Without being maximised, the frame is the size of its client template (440 x 270 dialog
    // units of the default font).
    resize(DialogUnits(this, 440, 270) + QSize(0, menuBar()->sizeHint().height()));
}

QAction* TSDIDecFrame::commandAction(int command, const QString& text,
                                     QHash<int, QAction*>& into)
{
    auto* act = new QAction(text, this);
    act->setData(command);
    act->setIconVisibleInMenu(false);
    if (const char* hint = CommandHint(command))
        act->setToolTip(QString::fromUtf8(hint));
    connect(act, &QAction::triggered, this, [this, command] { dispatch(command); });
    into.insert(command, act);
    return act;
}

void TSDIDecFrame::buildMenus()
{
    QMenuBar* bar = menuBar();
    std::vector<QMenu*> open; // the popups being filled, innermost last
    const bool russian = RusInterface != 0;
    for (const MenuEntry& entry : MenuTable()) {
        const QString text = QString::fromUtf8(russian ? entry.russian : entry.english);
        switch (entry.kind) {
        case MenuEntryKind::Popup: {
            QMenu* menu = open.empty() ? bar->addMenu(text) : open.back()->addMenu(text);
            // Named by its English caption whatever the interface language ("OptionsMenu").
            menu->setObjectName(QString::fromUtf8(entry.english).remove(QLatin1Char('&'))
                                + QStringLiteral("Menu"));
            connect(menu, &QMenu::aboutToShow, this, [this] {
                refreshCommands();
                client_->updateCheckMarks();
            });
            open.push_back(menu);
            break;
        }
        case MenuEntryKind::End:
            open.pop_back();
            break;
        case MenuEntryKind::Separator:
            open.back()->addSeparator();
            break;
        case MenuEntryKind::Item: {
            QAction* act = commandAction(entry.command, text, actions_);
            if (open.empty())
                bar->addAction(act);
            else
                open.back()->addAction(act);
            break;
        }
        }
    }
}

void TSDIDecFrame::buildCommandBar()
{
    dock_ = new QDockWidget(QString::fromLatin1(CommandBarCaption), this);
    dock_->setObjectName(QStringLiteral("CommandDock"));
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                       QDockWidget::DockWidgetVerticalTitleBar);
    // The bar lies across the frame: it docks at the top or the bottom, or floats.
    dock_->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);

    bar_ = new QToolBar(QString::fromLatin1(CommandBarCaption), dock_);
    bar_->setObjectName(QStringLiteral("CommandBar"));
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setIconSize(QSize(ButtonPictureSize, ButtonPictureSize));
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QFont barFont = bar_->font();
    barFont.setPointSize(10);
    bar_->setFont(barFont);
    for (const CommandBarItem& item : CommandBarLayout()) {
        if (item.command == 0) {
            auto* spacer = new QWidget(bar_);
            spacer->setFixedSize(item.spacer, 1);
            bar_->addWidget(spacer);
            continue;
        }
        QAction* menuItem = actions_.value(item.command);
        QAction* act = commandAction(
            item.command, menuItem ? menuItem->text() : QString(), barActions_);
        act->setIcon(ButtonIcon(item.command));
        bar_->addAction(act);
    }
    dock_->setWidget(bar_);

    // Docked, the bar shows a slim grip instead of a caption; floating, it is a small window
    // with its caption.
    auto* grip = new TBarGrip(dock_);
    dock_->setTitleBarWidget(grip);
    connect(dock_, &QDockWidget::topLevelChanged, this, [this, grip](bool floating) {
        dock_->setTitleBarWidget(floating ? nullptr : grip);
        // The caption reads across the top of the floating window; docked, the grip stands at
        // the bar's left end.
        dock_->setFeatures(floating ? dock_->features() & ~QDockWidget::DockWidgetVerticalTitleBar
                                    : dock_->features() | QDockWidget::DockWidgetVerticalTitleBar);
        if (floating)
            dock_->adjustSize();
    });
    addDockWidget(Qt::TopDockWidgetArea, dock_);
}

void TSDIDecFrame::buildShortcuts()
{
    const struct {
        QKeySequence keys;
        int command;
    } shortcuts[] = {
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), CmBackUp},
        {QKeySequence(Qt::Key_F8), CmNextTourGame},
        {QKeySequence(Qt::Key_F1), CmAbout},
    };
    for (const auto& s : shortcuts) {
        auto* shortcut = new QShortcut(s.keys, this);
        const int command = s.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { dispatch(command); });
    }
    // Alt+F4 closes the frame also where no window manager does it.
    auto* close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void TSDIDecFrame::refreshCommands()
{
    for (const auto* table : {&actions_, &barActions_})
        for (auto it = table->cbegin(); it != table->cend(); ++it)
            it.value()->setEnabled(CommandEnabled(it.key()));
}

void TSDIDecFrame::refreshVisibleCommands()
{
    for (auto it = barActions_.cbegin(); it != barActions_.cend(); ++it)
        it.value()->setEnabled(CommandEnabled(it.key()));
    for (QAction* top : menuBar()->actions())
        if (!top->menu() && top->data().toInt() > 0)
            top->setEnabled(CommandEnabled(top->data().toInt()));
}

void TSDIDecFrame::dispatch(int command)
{
    refreshCommands();
    client_->command(command);
    // The frame may be on its way out now (Exit, New Player); its refresh timer stops with it.
}

void TSDIDecFrame::closeEvent(QCloseEvent* event)
{
    if (!client_->canClose()) {
        event->ignore();
        return;
    }
    refresh_->stop();
    client_->finish();
    event->accept();
}

void TSDIDecFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        client_->updateCheckMarks();
    QMainWindow::changeEvent(event);
}
