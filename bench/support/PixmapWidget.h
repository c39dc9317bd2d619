#pragma once
// The yardstick for a card: a card-sized widget that only copies a ready pixmap.

#include "table/CardId.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <utility>

class PixmapWidget : public QWidget {
public:
    explicit PixmapWidget(QPixmap pixmap, QWidget* parent = nullptr)
        : QWidget(parent), pixmap_(std::move(pixmap))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(CardWidth, CardHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, pixmap_); }

private:
    QPixmap pixmap_;
};
