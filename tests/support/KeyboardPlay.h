#pragma once
// Plays a window from the keyboard alone: it is shown and made active, and every key goes where
// the keyboard focus is, as a person's keys do; a table of key cases over the real dialogs.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace keyboard_play {

inline void Open(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* to = QApplication::focusWidget();
    if (!to)
        to = QApplication::activeWindow();
    ASSERT_NE(to, nullptr) << "no window has the keyboard";
    QTest::keyClick(to, key, modifiers);
}

inline void Type(const QString& text)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// A key (maybe with Shift), or text typed key by key.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = QString();
};
inline Key Typed(const char* text)
{
    return Key{Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text)};
}

enum class Ends { Open, Accepted, Rejected };

using Find = std::function<QWidget*(QDialog&)>;

// A finder for a dialog of type D.
template <class D, class F>
Find On(F find)
{
    return [find](QDialog& d) -> QWidget* { return find(static_cast<D&>(d)); };
}

struct KeyCase {
    const char* what;                       // the dialog and what the keys do, for the failure
    std::function<QDialog*()> open;         // builds the dialog (the case owns it)
    Find startsOn;                          // the focus when it opens
    std::vector<Key> keys;
    Ends ends;
    Find endsOn = nullptr;                  // the focus afterwards, when it stays open
    std::function<void(QDialog&)> check = nullptr; // what else the keys did
};

inline const char* EndsText(Ends e)
{
    return e == Ends::Open ? "open" : e == Ends::Accepted ? "accepted" : "rejected";
}

inline std::string FocusText(QWidget* w)
{
    if (!w)
        return "nothing";
    std::string text = w->metaObject()->className();
    if (!w->objectName().isEmpty())
        text += " " + w->objectName().toStdString();
    if (!w->accessibleName().isEmpty())
        text += " '" + w->accessibleName().toStdString() + "'";
    return text;
}

inline void Play(const KeyCase& c)
{
    SCOPED_TRACE(c.what);
    QPointer<QDialog> dialog = c.open();
    ASSERT_TRUE(dialog);
    Open(*dialog);
    QWidget* const start = c.startsOn(*dialog);
    EXPECT_EQ(QApplication::focusWidget(), start)
        << "opens on " << FocusText(QApplication::focusWidget()) << ", not on "
        << FocusText(start);
    for (const Key& k : c.keys) {
        if (!k.text.isEmpty())
            Type(k.text);
        else
            Press(k.key, k.modifiers);
        if (!dialog || !dialog->isVisible())
            break;
    }
    ASSERT_TRUE(dialog) << "the dialog was deleted at once";
    Ends ended = Ends::Open;
    if (!dialog->isVisible())
        ended = dialog->result() == QDialog::Accepted ? Ends::Accepted : Ends::Rejected;
    EXPECT_EQ(EndsText(ended), std::string(EndsText(c.ends)));
    if (c.endsOn && ended == Ends::Open) {
        QWidget* const end = c.endsOn(*dialog);
        EXPECT_EQ(QApplication::focusWidget(), end)
            << "the focus is on " << FocusText(QApplication::focusWidget()) << ", not on "
            << FocusText(end);
    }
    if (c.check)
        c.check(*dialog);
    delete dialog.data();
}

} // namespace keyboard_play
