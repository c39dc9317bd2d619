#pragma once
// A 200×200 table with one card at (10, 10), shown and exposed, whose paint events are counted
// from then on: for checking that a change of deck or back reaches the cards already dealt.

#include "table/CardWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

class CardOnTable : public QObject {
public:
    CardOnTable(int pictureId, bool faceUp)
    {
        table_.resize(200, 200);
        card_ = new TCardWindow(&table_, pictureId, 0, faceUp, 10, 10);
    }

    // Shows the table and starts counting once it is on screen.
    testing::AssertionResult show()
    {
        table_.show();
        if (!QTest::qWaitForWindowExposed(&table_))
            return testing::AssertionFailure() << "the table never appeared";
        QCoreApplication::processEvents();
        card_->installEventFilter(this);
        return testing::AssertionSuccess();
    }

    TCardWindow* card() const { return card_; }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints_ += e->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget table_;
    TCardWindow* card_ = nullptr;
    int paints_ = 0;
};
