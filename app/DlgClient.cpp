#include "app/DlgClient.h"

#include "app/CommandIds.h"
#include "app/Enablers.h"
#include "app/GameCatalog.h"
#include "app/MenuTable.h"
#include "table/TableBackground.h"
#include "app/ProcessEnd.h"
#include "club/BigBest.h"
#include "club/BigStat.h"
#include "club/Club.h"
#include "club/HallOfFame.h"
#include "club/LoginCommands.h"
#include "club/Tour.h"
#include "core/Ask.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "help/TablorHelp.h"
#include "table/CardArt.h"
#include "table/CardPictures.h"
#include "table/Cartoon.h"
#include "table/Config.h"
#include "table/DeckSel.h"
#include "table/GameState.h"
#include "table/GameWindow.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// How often a close that arrived during a move looks again whether the move has ended.
constexpr int ClosePollMs = 50;

// The client of the run under way, if any.
QPointer<TTabloraDlgClient> runningClient;

// The table as the tour commands see it: the process-wide game state and this client's launch.
class ClientTourTable : public TourTable {
public:
    explicit ClientTourTable(TTabloraDlgClient* client) : client_(client) {}

    bool busy() const override { return MoveRunning() || LaunchInProgress; }
    int gameKind() const override { return GameKind; }
    void setGameKind(int kind) override { GameKind = kind; }
    TourScoreArray& scores() override { return TourScores; }
    int liveKind() const override { return CurrentGame ? CurrentGame->kind() : -1; }
    int liveScore() const override { return CurrentGame ? CurrentGame->score() : 0; }
    bool available(int kind) const override { return GameAvailable(kind); }
    bool launch(int kind) override { return client_->Launch(kind); }
    void deleteGame() override { delete CurrentGame; }
    void dropBackUp() override { BackUpHook = nullptr; }
    QWidget* window() const override { return client_->window(); }

private:
    TTabloraDlgClient* client_;
};

} // namespace

TTabloraDlgClient::TTabloraDlgClient(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Dialog Client"));
    setAccessibleName(QStringLiteral("Tablora"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    runningClient = this;
    LoadClientSettings();
    if (!UserDeckPath.isEmpty())
        LoadUserDeck();
    LaunchInProgress = false;
    tour_ = std::make_unique<ClientTourTable>(this);
    closeRetry_ = new QTimer(this);
    closeRetry_->setInterval(ClosePollMs);
    connect(closeRetry_, &QTimer::timeout, this, [this] {
        if (MoveRunning())
            return;
        closeRetry_->stop();
        window()->close();
    });
}

TTabloraDlgClient::~TTabloraDlgClient()
{
    if (!finished_) {
        finished_ = true;
        AbandonTour();
        delete CurrentGame;
        SaveClub();
    }
}

void TTabloraDlgClient::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap background = ScaledTableBackground(size() * devicePixelRatioF(),
                                                     devicePixelRatioF());
    if (background.isNull())
        p.fillRect(rect(), TableGreen());
    else
        p.drawPixmap(0, 0, background);
}

bool TTabloraDlgClient::Launch(int kind)
{
    if (MoveRunning() || LaunchInProgress || !GameAvailable(kind))
        return false;
    LaunchInProgress = true;
    // 3 shuffles starts from a quiet queue: whatever is waiting is handled first. A move that
    // started meanwhile keeps its game: nothing is deleted in the middle of a move.
    if (kind == GameThreeShuffles) {
        QCoreApplication::processEvents();
        if (MoveRunning()) {
            LaunchInProgress = false;
            return false;
        }
    }
    GameKind = kind;
    if (QWidget* frame = window(); frame != this)
        frame->setWindowTitle(GameCaption(kind));
    // The old game records its last result and its tour score as it goes.
    delete CurrentGame;
    TGameWindow* game = CreateGameWindow(kind, this);
    if (game) {
        game->setGeometry(rect());
        game->show();
        game->raise();
        lastLaunched_ = kind;
    }
    LaunchInProgress = false;
    return game != nullptr;
}

bool TTabloraDlgClient::command(int command)
{
    if (!CommandEnabled(command))
        return false;
    const int kind = GameKindOfCommand(command);
    if (kind >= 0) {
        Launch(kind);
        return true;
    }
    if (IsRulesCommand(command)) {
        OpenRules(this, command);
        return true;
    }
    switch (command) {
    case CmBackUp:
        if (BackUpHook)
            BackUpHook();
        break;
    case CmSound:
    case CmAutoPlay:
    case CmShowIntro:
        toggle(command);
        break;
    case CmRussian:
        switchLanguage(true);
        break;
    case CmEnglish:
        switchLanguage(false);
        break;
    case CmExit:
        exitCommand();
        break;
    case CmNewPlayer:
        newPlayerCommand();
        break;
    case CmAbout:
        if (aboutHandler)
            aboutHandler();
        break;
    case CmBackPicture:
        ShowConfig(window());
        break;
    case CmSelectDeck:
        ShowDeckSel(window());
        break;
    case CmVelocity:
        OpenCartoon(window());
        break;
    case CmStatistics:
        OpenPersonalStatistics(window(), lastLaunched_);
        break;
    case CmHallOfFame:
        OpenGloryHall(window());
        break;
    case CmStartTour:
        StartTour(*tour_);
        break;
    case CmNextTourGame:
        NextTourGame(*tour_);
        break;
    case CmFinishTour:
        FinishTour(*tour_);
        break;
    case CmShowTourScore:
        ShowTourScore(*tour_);
        break;
    case CmChangePassword:
        ChangePasswordCommand(window());
        break;
    case CmClearStatistic:
        ClearStatisticCommand(window());
        break;
    case CmDeletePlayer:
        DeletePlayerCommand(window());
        break;
    default:
        return false;
    }
    return true;
}

void TTabloraDlgClient::toggle(int command)
{
    const char* key = nullptr;
    bool* flag = nullptr;
    switch (command) {
    case CmSound: key = "SoundFlag"; flag = &SoundFlag; break;
    case CmAutoPlay: key = "AutoPlay"; flag = &AutoPlay; break;
    case CmShowIntro: key = "ShowIntro"; flag = &ShowIntro; break;
    default: return;
    }
    *flag = !*flag;
    WriteSettingFlag(key, *flag);
    CheckOptionsMenuItem(window(), command, *flag);
    // AutoPlay switched on acts at once on the game on the table.
    if (command == CmAutoPlay && AutoPlay && CurrentGame)
        CurrentGame->scheduleAutoPlay();
}

void TTabloraDlgClient::updateCheckMarks()
{
    QWidget* frame = window();
    CheckOptionsMenuItem(frame, CmSound, SoundFlag);
    CheckOptionsMenuItem(frame, CmAutoPlay, AutoPlay);
    CheckOptionsMenuItem(frame, CmRussian, RusInterface != 0);
    CheckOptionsMenuItem(frame, CmEnglish, RusInterface == 0);
    CheckOptionsMenuItem(frame, CmShowIntro, ShowIntro);
}

void TTabloraDlgClient::switchLanguage(bool toRussian)
{
    const AskAnswer answer =
        toRussian ? Ask(QStringLiteral("Для переключения программу необходимо перезапустить."),
                        QStringLiteral("Подтвердите"), AskButtons::YesNo, AskIcon::None, window())
                  : Ask(QStringLiteral("Restart program for switch to english."),
                        QStringLiteral("Exit program?"), AskButtons::YesNo, AskIcon::None,
                        window());
    if (answer != AskAnswer::Yes)
        return;
    WriteSetting("RusInterface", toRussian ? QStringLiteral("1") : QStringLiteral("0"));
    // The process ends here: the game's last result, the club and this run's hall-of-fame
    // entries are written first, as on every other way out.
    finish();
    SaveHallOfFame();
    EndProcess(0);
}

bool TTabloraDlgClient::confirmLeaving()
{
    return Ask(Tr("Are you sure?", "Уже уходите?"), Tr("Exit Tablora", ""), AskButtons::YesNo,
               AskIcon::Question, window()) == AskAnswer::Yes;
}

void TTabloraDlgClient::exitCommand()
{
    if (!confirmLeaving())
        return;
    WriteSetting("UserDeckPath", UserDeckPath);
    ExitRequested = true;
    frameClose();
}

void TTabloraDlgClient::newPlayerCommand()
{
    ExitRequested = false;
    RestartRequested = true;
    frameClose();
    // Still here when the player declined: no restart stays pending.
    if (!ExitRequested)
        RestartRequested = false;
}

void TTabloraDlgClient::frameClose()
{
    QWidget* frame = window();
    if (frame != this)
        frame->close();
    else if (canClose()) {
        finish();
        close();
    }
}

bool TTabloraDlgClient::canClose()
{
    if (MoveRunning()) {
        // A move is under way: the close waits for its end and is asked for again then.
        if (!closeRetry_->isActive())
            closeRetry_->start();
        return false;
    }
    if (ExitRequested)
        return true;
    if (confirmLeaving()) {
        ExitRequested = true;
        return true;
    }
    RestartRequested = false;
    return false;
}

void TTabloraDlgClient::finish()
{
    if (finished_)
        return;
    finished_ = true;
    // A tour belongs to the player who plays it: it ends with his run, and the next member who
    // logs in starts without one.
    AbandonTour();
    delete CurrentGame;
    SaveClubAsking(window());
}

void TTabloraDlgClient::endWithoutQuestion()
{
    // What Exit keeps; the game on the table has recorded its score at its last tick.
    WriteSetting("UserDeckPath", UserDeckPath);
    ExitRequested = true;
    finished_ = true;
}

void EndOnRequest()
{
    if (TTabloraDlgClient* client = runningClient)
        client->endWithoutQuestion();
    // Nobody is there to answer a question: whatever cannot be saved now stays as it was.
    if (ClubLoaded())
        SaveClub();
    SaveHallOfFame();
    EndProcess(0);
}

bool SaveClubAsking(QWidget* parent)
{
    while (!SaveClub()) {
        const QString why = ClubErrorText(LastClubError());
        const QString question =
            why + QLatin1Char('\n') +
            Tr("Try to save the club again?", "Попробовать сохранить клуб еще раз?");
        if (Ask(question, QStringLiteral("Tablora"), AskButtons::RetryCancel, AskIcon::Warning,
                parent) != AskAnswer::Retry)
            return false;
    }
    return true;
}

void CheckOptionsMenuItem(QWidget* frame, int command, bool on)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(frame);
    if (!mainWindow || !mainWindow->menuWidget())
        return;
    auto* options = mainWindow->menuWidget()->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    if (!options)
        return;
    for (QAction* item : options->actions()) {
        if (item->data().toInt() == command) {
            item->setCheckable(true);
            item->setChecked(on);
            mainWindow->menuWidget()->update();
            return;
        }
    }
}
