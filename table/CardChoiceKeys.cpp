/*
 * Gives a row of card windows in a dialog keyboard control without changing how the mouse works.
 * The constructor installs this object as the event filter of every card, and `eventFilter` does
 * the work from then on. `current_` is the one card that is a Tab stop. `target` turns an arrow,
 * Home or End key into a new index, and `moveTo` moves both the focus and the single Tab stop
 * there. Space hands the pressed card's index to `press_`.
 */
#include "table/CardChoiceKeys.h"

#include "table/CardWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

TCardChoiceKeys::TCardChoiceKeys(std::vector<TCardWindow*> cards, int columns,
                                 std::function<void(int)> press, QObject* parent)
    : QObject(parent), cards_(std::move(cards)), columns_(std::max(1, columns)),
      press_(std::move(press))
{
    // Only the current card is a stop of Tab; the mouse never gives a card the focus, so a
    // click chooses exactly as before.
    for (size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->setFocusPolicy(i == 0 ? Qt::TabFocus : Qt::NoFocus);
        cards_[i]->installEventFilter(this);
    }
}

void TCardChoiceKeys::focusCurrent()
{
    // With no cards, `cards_[current_]` would be out of range, so nothing is focused.
    if (!cards_.empty())
        cards_[size_t(current_)]->setFocus(Qt::OtherFocusReason);
}

void TCardChoiceKeys::moveTo(int index)
{
    if (index == current_)
        return;
    TCardWindow* from = cards_[size_t(current_)];
    TCardWindow* to = cards_[size_t(index)];
    current_ = index;
    // The new card becomes the Tab stop before the old one stops being one, so exactly one card,
    // the current one, stays reachable by Tab.
    to->setFocusPolicy(Qt::TabFocus);
    to->setFocus(Qt::OtherFocusReason);
    from->setFocusPolicy(Qt::NoFocus);
}

// Returns -1 for keys that are not navigation. Left and Right follow reading order across rows.
// With 7 cards and 5 columns, lastRow is 1, so Down from index 4 gives min(6, 9) = 6, and Down
// from 6 stays at 6.
int TCardChoiceKeys::target(int key) const
{
    const int count = int(cards_.size());
    const int row = current_ / columns_;
    const int lastRow = (count - 1) / columns_;
    switch (key) {
    case Qt::Key_Left: return std::max(0, current_ - 1);
    case Qt::Key_Right: return std::min(count - 1, current_ + 1);
    case Qt::Key_Up: return row > 0 ? current_ - columns_ : current_;
    // A shorter last row: the card at its end.
    case Qt::Key_Down: return row < lastRow ? std::min(count - 1, current_ + columns_) : current_;
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return -1;
    }
}

bool TCardChoiceKeys::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(cards_.begin(), cards_.end(), watched);
    if (it == cards_.end())
        return QObject::eventFilter(watched, event);
    TCardWindow* card = *it;
    switch (event->type()) {
    case QEvent::FocusIn:
        // The cursor shows on focus only once the window is marked as keyboard-driven. A focus
        // given by code or by Tab before any key was used stays invisible.
        card->setKeyboardCursor(card->window()->testAttribute(Qt::WA_KeyboardFocusChange));
        break;
    case QEvent::FocusOut:
        card->setKeyboardCursor(false);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with real modifiers pass through, leaving such shortcuts to the dialog. Only the
        // keypad flag is ignored.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            break;
        const int to = target(key->key());
        // Other keys, Enter and Escape among them, fall through to the dialog.
        if (to < 0 && key->key() != Qt::Key_Space)
            break;
        // From the first key on, the focus shows, as Tab makes it show on the buttons.
        card->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        card->setKeyboardCursor(true);
        if (to >= 0)
            moveTo(to);
        else if (press_)
            press_(int(it - cards_.begin()));
        // The key is consumed even when `moveTo` makes no move (Left on card 0) or when `press_`
        // is empty.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
