#pragma once
// The score and time labels of a game: a pale framed box with one line of centred text. It
// never takes input.

#include <QString>
#include <QWidget>

class TSolStatic : public QWidget {
    Q_OBJECT
public:
    TSolStatic(QWidget* parent, int id, const QString& text, int x, int y, int width, int height);

    // Replaces the text and repaints (nothing happens when the text is the same).
    void SetText(const QString& text);
    const QString& text() const { return text_; }
    int id() const { return id_; }
    // The pixel height the text is drawn with: 14, or less when the text would not fit.
    int fittedFontHeight() const;
    // The finished label: frame, fill and text at the current size and pixel ratio.
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int id_;
    int fontHeight_ = 14;
};
