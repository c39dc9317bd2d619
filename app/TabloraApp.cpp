#include "app/TabloraApp.h"

#include "app/DlgClient.h"
#include "app/Frame.h"
#include "help/AboutWindow.h"

#include <QEventLoop>
#include <QScreen>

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
