#pragma once
// What every game window test starts from: a member logged in, no tour, quick slides and a
// client window to lay the table on; launching a known deal, the member's statistics for the
// game and the victory waves heard.

#include "TestSupport.h"
#include "club/Club.h"
#include "club/PlayerRecord.h"
#include "core/Settings.h"
#include "table/GameState.h"
#include "table/GameWindow.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace game_test {

template <class Window, int Kind>
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadClub();
        AppendPlayer("Tester", "pw");
        SetCurrentPlayer(0);
        TourScores = {};
        GameKind = Kind;
        FrameCount = 4;
        FrameDelay = 0;
        client_.resize(tableSize_);
        client_.show();
    }
    void TearDown() override
    {
        delete CurrentGame;
        UnloadClub();
    }

    // Deals exactly this deck (dealt from its end).
    Window* launch(const std::vector<int>& deck)
    {
        PresetNextDeck(deck);
        return new Window(&client_);
    }
    const GameStatistics& stats() const { return CurrentPlayer()->gameStats[Kind]; }
    static int winSounds()
    {
        int n = 0;
        for (const QString& s : testing_support::Sounds())
            n += s.startsWith(QStringLiteral("win"));
        return n;
    }

    QSize tableSize_{640, 480};
    QWidget client_;
};

} // namespace game_test
