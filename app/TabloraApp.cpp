#include "app/TabloraApp.h"

#include "app/DlgClient.h"
#include "app/Frame.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "help/AboutWindow.h"

#include <QEventLoop>
#include <QScreen>
#include <QTimer>

TTabloraApp::TTabloraApp() = default;

TTabloraApp::~TTabloraApp() { delete frame_.data(); }

TSDIDecFrame* TTabloraApp::InitMainWindow()
{
    frame_ = new TSDIDecFrame(QString::fromLatin1(ApplicationName));
    frame_->client()->aboutHandler = [this] { CmAbout(); };
    // The whole screen also where no window manager carries out the maximising.
    if (const QScreen* screen = frame_->screen())
        frame_->setGeometry(screen->availableGeometry());
    frame_->showMaximized();
    // The login dialog that had the keyboard is gone: the table takes it, so that its shortcuts
    // work at once, also where no window manager hands it over.
    frame_->activateWindow();
    // Sound playback is loaded once the frame is up rather than with the first sound, so that the
    // first card picked sounds at once; the login never waits for it.
    if (SoundFlag)
        QTimer::singleShot(0, frame_.data(), [] { LoadSoundModule(); });
    return frame_;
}

void TTabloraApp::run()
{
    if (!frame_)
        InitMainWindow();
    if (!frame_)
        return;
    QEventLoop loop;
    connect(frame_.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void TTabloraApp::CmAbout() { ShowAbout(frame_); }
