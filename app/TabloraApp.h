#pragma once
// One application run: the main frame is built, shown and served until it is gone. The about
// command is answered here, at application level.
//
// Qt allows one application object per process, which the entry point owns; a TTabloraApp is
// the part of the application that lives for one pass of the login loop.

#include <QObject>
#include <QPointer>

#include "app/Frame.h"

inline constexpr const char* ApplicationName = "Tablora";

class TTabloraApp : public QObject {
    Q_OBJECT
public:
    TTabloraApp();
    ~TTabloraApp() override;

    // Builds the main window (captioned with the application name, shown maximised).
    TSDIDecFrame* InitMainWindow();
    TSDIDecFrame* mainWindow() const { return frame_; }

    // Builds the main window unless it exists and processes events until it is destroyed.
    void run();

    // Command 2009: the about window, modal over the main window.
    void CmAbout();

private:
    QPointer<TSDIDecFrame> frame_;
};
