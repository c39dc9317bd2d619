#pragma once
// The main frame of a run: the menu bar of the interface language, the dockable command bar,
// the keyboard shortcuts, and the table (TTabloraDlgClient) filling it.

#include <QHash>
#include <QMainWindow>

class QAction;
class QDockWidget;
class QMenu;
class QTimer;
class QToolBar;
class TTabloraDlgClient;

inline constexpr const char* CommandBarCaption = "Tablor Club Commands";

class TSDIDecFrame : public QMainWindow {
    Q_OBJECT
public:
    // caption: the application name. Builds its own client.
    explicit TSDIDecFrame(const QString& caption, QWidget* parent = nullptr);

    TTabloraDlgClient* client() const { return client_; }
    // The menu item of a command, and its command bar button's action (null without one).
    QAction* action(int command) const { return actions_.value(command); }
    QAction* barAction(int command) const { return barActions_.value(command); }
    QDockWidget* commandDock() const { return dock_; }
    QToolBar* commandBar() const { return bar_; }

    // Every command's enabled state, anew.
    void refreshCommands();
    // The commands that are in sight without opening a menu: the buttons and BackUp on the menu
    // bar (a few times a second; the menus are refreshed as they open).
    void refreshVisibleCommands();
    // What a menu item, a button or a shortcut does.
    void dispatch(int command);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildCommandBar();
    void buildShortcuts();
    QAction* commandAction(int command, const QString& text, QHash<int, QAction*>& into);

    TTabloraDlgClient* client_;
    QHash<int, QAction*> actions_;
    // Buttons have actions of their own: a menu bar shows an action's picture instead of its text.
    QHash<int, QAction*> barActions_;
    QDockWidget* dock_ = nullptr;
    QToolBar* bar_ = nullptr;
    QTimer* refresh_ = nullptr;
};
