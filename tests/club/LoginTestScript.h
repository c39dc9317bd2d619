#pragma once
// Plays the modal dialogs of the login and the player commands in order: each step receives the
// dialog that opened and returns its result, as a person would by typing and pressing buttons.

#include "club/Club.h"
#include "club/LoginDialogs.h"
#include "core/Ask.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class DialogScript {
public:
    using Step = std::function<int(QDialog&)>;

    DialogScript()
    {
        SetModalHandler([this](QDialog& d) {
            opened.push_back(d.metaObject()->className());
            if (steps_.empty()) {
                ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
                return int(QDialog::Rejected);
            }
            const Step step = steps_.front();
            steps_.pop_front();
            return step(d);
        });
    }
    ~DialogScript()
    {
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted dialogs never opened";
        SetModalHandler([](QDialog& d) -> int {
            ADD_FAILURE() << "unscripted dialog " << d.metaObject()->className();
            return 0;
        });
    }

    DialogScript& then(Step step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }

    // TPassword: types the text and presses OK.
    DialogScript& password(const QString& text)
    {
        return then([text](QDialog& d) {
            auto* p = dynamic_cast<TPassword*>(&d);
            if (!p) {
                ADD_FAILURE() << "expected the password dialog, got " << d.metaObject()->className();
                return int(QDialog::Rejected);
            }
            p->passwordEdit()->setText(text);
            p->okButton()->click();
            return p->result();
        });
    }

    // Any dialog: Cancel.
    DialogScript& cancel()
    {
        return then([](QDialog& d) {
            d.reject();
            return d.result();
        });
    }

    // TClubList: types the name and presses OK (which may open more scripted dialogs).
    DialogScript& logIn(const QString& name)
    {
        return then([name](QDialog& d) {
            auto* c = dynamic_cast<TClubList*>(&d);
            if (!c) {
                ADD_FAILURE() << "expected the login dialog, got " << d.metaObject()->className();
                return int(QDialog::Rejected);
            }
            c->nameEdit()->setText(name);
            c->okButton()->click();
            return c->result();
        });
    }

    // TInputDlg: types the text and presses OK.
    DialogScript& input(const QString& text)
    {
        return then([text](QDialog& d) {
            auto* in = dynamic_cast<TInputDlg*>(&d);
            if (!in) {
                ADD_FAILURE() << "expected the input dialog, got " << d.metaObject()->className();
                return int(QDialog::Rejected);
            }
            in->edit()->setText(text);
            in->okButton()->click();
            return in->result();
        });
    }

    std::vector<std::string> opened;

private:
    std::deque<Step> steps_;
};

// The club file with these members (code page 1251 name, password), written and then forgotten,
// so that the next login reads it as a program start would.
inline void WriteClubFile(const std::vector<std::pair<QByteArray, QByteArray>>& members)
{
    UnloadClub();
    QFile::remove("ClubList.BIN");
    ASSERT_TRUE(LoadClub());
    for (const auto& [name, password] : members)
        AppendPlayer(name, password);
    ASSERT_TRUE(SaveClub());
    UnloadClub();
}
