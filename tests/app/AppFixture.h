#pragma once
// A logged-in player and a real main frame on the offscreen screen, with the process-wide game
// state as a fresh start leaves it.

#include "app/DlgClient.h"
#include "app/Enablers.h"
#include "app/Frame.h"
#include "app/ProcessEnd.h"
#include "app/TabloraApp.h"
#include "club/Club.h"
#include "club/Tour.h"
#include "core/Settings.h"
#include "table/GameState.h"
#include "table/GameWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadClub();
        ASSERT_TRUE(LoadClub());
        AppendPlayer("Ann", "sesame");
        AppendPlayer("Bob", "");
        SetCurrentPlayer(0);
        ResetGameState();
        AutoPlay = false; // no card moves by itself while a test looks
        FrameCount = 2;
        FrameDelay = 1;
        endCode.reset();
        SetProcessEndHandler([this](int code) { endCode = code; });
    }

    void TearDown() override
    {
        delete frame.data();
        app.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                delete w;
        ResetGameState();
        SetProcessEndHandler(nullptr);
        SetModalHandler(nullptr);
        UnloadClub();
    }

    static void ResetGameState()
    {
        delete CurrentGame;
        CurrentGame = nullptr;
        GameBusy = false;
        CardAnimating = false;
        BackUpHook = nullptr;
        TourActive = false;
        TourScores.fill(0);
        LaunchInProgress = false;
        ExitRequested = false;
        RestartRequested = false;
        GameKind = GamePyramid;
    }

    // The frame as the application builds it for a run, active so its shortcuts work.
    TSDIDecFrame* makeFrame()
    {
        app = std::make_unique<TTabloraApp>();
        frame = app->InitMainWindow();
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        return frame;
    }

    // Runs what close() left for later (the frame deletes itself after a close).
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }

    static QByteArray settingsText()
    {
        QFile f(QStringLiteral("Tablor.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<TTabloraApp> app;
    QPointer<TSDIDecFrame> frame;
    std::optional<int> endCode;
};
