/*
 * Asks FreeCell's empty-column question with three stacked buttons whose places are kept in dialog
 * units and turned into pixels from the current font each time the dialog is laid out. Each button
 * ends the dialog through done() with its EmptyMoveAnswer, and AskEmptyMove turns any other result
 * into Cancel. Texts and geometry are set again on show and on every activation; the texts must
 * come first, as placeControls sizes the buttons from their size hints.
 */
#include "table/EmptyMove.h"

#include "core/Ask.h"
#include "core/Texts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// The dialog was laid out in dialog units (a quarter of the average character width across,
// an eighth of the line height down); these are its numbers.
constexpr int DialogWidthDu = 100;
constexpr int DialogHeightDu = 73;
struct ButtonPlace {
    int x, y, w, h;
};
// Only the first place's x, w and h are used, for all three buttons; the others give just their y.
constexpr ButtonPlace MoveColumnPlace{10, 12, 80, 12};
constexpr ButtonPlace MoveSinglePlace{10, 28, 80, 12};
constexpr ButtonPlace CancelPlace{10, 46, 80, 12};

} // namespace

TEmptyMove::TEmptyMove(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , moveColumn_(new QPushButton(this))
    , moveSingle_(new QPushButton(this))
    , cancel_(new QPushButton(this))
{
    setModal(true);
    moveColumn_->setObjectName(QStringLiteral("moveColumn"));
    moveSingle_->setObjectName(QStringLiteral("moveSingleCard"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    for (QPushButton* b : {moveColumn_, moveSingle_, cancel_})
        b->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(moveColumn_, moveSingle_);
    setTabOrder(moveSingle_, cancel_);
    moveColumn_->setDefault(true);

    // The answer travels as the dialog's result code; Escape rejects with 0, the same as Cancel.
    connect(moveColumn_, &QPushButton::clicked, this, [this] { done(EmptyMoveColumn); });
    connect(moveSingle_, &QPushButton::clicked, this, [this] { done(EmptyMoveSingleCard); });
    connect(cancel_, &QPushButton::clicked, this, [this] { done(EmptyMoveCancel); });

    applyLanguage();
    placeControls();
    moveColumn_->setFocus(Qt::OtherFocusReason);
}

EmptyMoveAnswer TEmptyMove::AskEmptyMove(QWidget* parent)
{
    TEmptyMove dialog(parent);
    switch (RunModal(dialog)) {
    case EmptyMoveColumn: return EmptyMoveColumn;
    case EmptyMoveSingleCard: return EmptyMoveSingleCard;
    default: return EmptyMoveCancel;
    }
}

void TEmptyMove::applyLanguage()
{
    setWindowTitle(Tr("Move to Empty Colum...", "Перенос на пустое место"));
    moveColumn_->setText(Tr("Move column", "Переместить стопку"));
    moveSingle_->setText(Tr("Move single card", "Переместить карту"));
    cancel_->setText(Tr("Cancel", "Отмена"));
}

void TEmptyMove::placeControls()
{
    const QFontMetrics fm = fontMetrics();
    // A quarter of the average character width and an eighth of the line height, never below one
    // pixel; a font 7 px wide and 16 px high gives 1.75 and 2, so the 80-unit button is 140 px
    // wide.
    const double duX = std::max(1.0, fm.averageCharWidth() / 4.0);
    const double duY = std::max(1.0, fm.height() / 8.0);
    auto px = [](double du, double scale) { return int(du * scale + 0.5); };

    // A translated text may be wider than the laid-out button: widen the buttons (and the
    // dialog with them) rather than cut the text.
    int buttonWidth = px(MoveColumnPlace.w, duX);
    for (QPushButton* b : {moveColumn_, moveSingle_, cancel_})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    const int buttonHeight = std::max(px(MoveColumnPlace.h, duY), moveColumn_->sizeHint().height());
    const int left = px(MoveColumnPlace.x, duX);

    const ButtonPlace places[] = {MoveColumnPlace, MoveSinglePlace, CancelPlace};
    QPushButton* buttons[] = {moveColumn_, moveSingle_, cancel_};
    int bottom = 0;
    int previousBottom = 0;
    for (int i = 0; i < 3; ++i) {
        // Each button stays at least 2 px below the one above even when tall size hints make the
        // unit places overlap; with 2 px units the second sits at 56 unless the first ends lower.
        const int y = std::max(px(places[i].y, duY), previousBottom + 2);
        buttons[i]->setGeometry(left, y, buttonWidth, buttonHeight);
        previousBottom = y + buttonHeight;
        bottom = previousBottom;
    }
    const int width = std::max(px(DialogWidthDu, duX), left * 2 + buttonWidth);
    // Keeps the laid-out gap below Cancel, 73 - 46 - 12 = 15 units.
    const int bottomMargin = px(DialogHeightDu - CancelPlace.y - CancelPlace.h, duY);
    const int height = std::max(px(DialogHeightDu, duY), bottom + bottomMargin);
    setFixedSize(width, height);
}

void TEmptyMove::showEvent(QShowEvent* event)
{
    applyLanguage();
    placeControls();
    // Centred on the working area of the screen, not on the parent.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
    // Focus is set again after showing so that the dialog opens on the default button.
    moveColumn_->setFocus(Qt::OtherFocusReason);
}

void TEmptyMove::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        applyLanguage();
        placeControls();
    }
    QDialog::changeEvent(event);
}
