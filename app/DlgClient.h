#pragma once
// The table: the client window of the main frame. It paints the table while no game covers it,
// starts games, and carries out the commands of the menus and the command bar.

#include "table/TableBackground.h"

#include <QPixmap>
#include <functional>
#include <memory>
#include <QWidget>

class QTimer;
class TourTable;

class TTabloraDlgClient : public QWidget {
    Q_OBJECT
public:
    // Reads the client's settings, loads the user deck and the table background.
    explicit TTabloraDlgClient(QWidget* parent = nullptr);
    // Deletes the game and writes the club, if finish() has not done so already.
    ~TTabloraDlgClient() override;

    // Replaces the game on the table by a new game of kind k; false when that did not happen
    // (a move runs, another launch is under way, or the game is not built here).
    bool Launch(int kind);

    // Carries out a command when it is enabled; false when it was not.
    bool command(int command);

    // The close request of the frame: whether the frame may close now. Asks for confirmation
    // unless the player has already confirmed leaving.
    bool canClose();
    // The end of the run: the game's last result is recorded and the club written (with a
    // chance to retry when the file cannot be written). Runs once.
    void finish();

    // The end of the run that the system asked for: what Exit writes is written and no
    // question is asked. The club itself is saved by EndOnRequest.
    void endWithoutQuestion();

    // Sets the check marks of the options menu from the settings.
    void updateCheckMarks();

    bool hasBackground() const { return !TableBackground().isNull(); }
    // The game started last in this run, -1 before the first one.
    int lastLaunched() const { return lastLaunched_; }

    // Who carries out the about command (the application); empty: nobody.
    std::function<void()> aboutHandler;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void exitCommand();
    void newPlayerCommand();
    void switchLanguage(bool toRussian);
    void toggle(int command);
    bool confirmLeaving();
    void frameClose();

    int lastLaunched_ = -1;
    bool finished_ = false;
    std::unique_ptr<TourTable> tour_; // the tour commands' view of this table
    QTimer* closeRetry_ = nullptr; // a close that came during a move, asked again after it
};

// Finds the options menu of a frame by its caption and sets or clears the check mark of one of
// its commands. Nothing happens without such a menu or command.
void CheckOptionsMenuItem(QWidget* frame, int command, bool on);

// The end the system asks for (SIGTERM, SIGINT, SIGHUP): the same clean end as the Exit command,
// without its question. The run under way writes what Exit writes, the club and the hall of fame
// are saved, and the process ends with code 0.
void EndOnRequest();

// Writes the club; when that fails, says why and offers to try again. True once it is written.
bool SaveClubAsking(QWidget* parent);
