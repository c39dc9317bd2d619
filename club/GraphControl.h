#pragma once
// The graph control of the statistics pages: paints a GraphData (grey plot, grid, red step line,
// yellow cross on the picked point) and lets the player pick a point with the left button or
// the Left and Right keys. The arithmetic lives in ComposeGraph; this class only paints it.

#include "club/GraphData.h"
#include "club/GraphDrawing.h"

#include <QWidget>

class TGraphControl : public QWidget {
    Q_OBJECT
public:
    // The control reads the page's data and writes only its selection; the page outlives it.
    explicit TGraphControl(GraphData& data, QWidget* parent = nullptr);

    // The plot rectangle of the last drawing; clicks before the first drawing pick nothing.
    const GraphRect& plotRect() const { return plot_; }
    // The picture for the control's current size and font.
    GraphPicture compose() const;

    QSize sizeHint() const override;

signals:
    // The player picked another point.
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void select(int point);
    void updateAccessibleText();

    GraphData& data_;
    GraphRect plot_{0, 0, -1, -1};
};
