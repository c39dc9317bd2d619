#include "table/DrawCard.h"

#include "core/Ask.h"
#include "core/Sound.h"
#include "core/Texts.h"
#include "table/CardChoiceKeys.h"
#include "table/CardWindow.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

int ChosenCard = -1;

namespace {

// The dialog was laid out in dialog units of an 8 point dialog font (a dialog unit is 1.5
// pixels across and 1.625 down); the cards inside are placed in pixels.
constexpr double DuX = 1.5;
constexpr double DuY = 1.625;
int PxX(int du) { return int(du * DuX + 0.5); }
int PxY(int du) { return int(du * DuY + 0.5); }
constexpr int DialogWidthDu = 361;
constexpr int DialogHeightDu = 181;
constexpr int OkXDu = 216;
constexpr int CancelXDu = 284;
constexpr int ButtonYDu = 164;
constexpr int ButtonWidthDu = 50;
constexpr int ButtonHeightDu = 14;

constexpr int CardLeft = 10;
constexpr int CardStep = 75;
constexpr int FirstRowY = 10;
constexpr int SecondRowY = 110;

} // namespace

TDrawCard::TDrawCard(QWidget* parent, std::vector<int> cards, bool lookOnly)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , cards_(std::move(cards))
    , ok_(new QPushButton(this))
    , cancel_(new QPushButton(this))
    , lookOnly_(lookOnly)
{
    ChosenCard = -1;
    setModal(true);
    setObjectName(QStringLiteral("drawCard"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    connect(ok_, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

    if (cards_.size() > size_t(MaxCards))
        cards_.resize(MaxCards);
    for (int i = 0; i < int(cards_.size()); ++i) {
        const int x = CardLeft + CardStep * (i % RowLength);
        const int y = i < RowLength ? FirstRowY : SecondRowY;
        auto* card = new TCardWindow(this, cards_[i], i, true, x, y);
        // The game that opened the dialog holds its busy state while the dialog is open, and
        // card windows obey it; these cards answer the dialog alone, so it hears them itself.
        if (!lookOnly_)
            card->installEventFilter(this);
        windows_.push_back(card);
    }

    const int buttonWidth = PxX(ButtonWidthDu);
    const int buttonHeight = std::max(PxY(ButtonHeightDu), ok_->sizeHint().height());
    ok_->setGeometry(PxX(OkXDu), PxY(ButtonYDu), buttonWidth, buttonHeight);
    cancel_->setGeometry(PxX(CancelXDu), PxY(ButtonYDu), buttonWidth, buttonHeight);
    setFixedSize(PxX(DialogWidthDu), std::max(PxY(DialogHeightDu), ok_->geometry().bottom() + 8));
    ok_->setDefault(!lookOnly_);
    ok_->setVisible(!lookOnly_);
    applyLanguage();

    // Choosing works from the keyboard too, and the dialog opens on the first card. A look at
    // the stack has nothing to choose and opens on its Close button; Tab leads from there to
    // the cards, so that the keys read them one by one.
    if (!windows_.empty()) {
        std::function<void(int)> press;
        if (!lookOnly_)
            press = [this](int i) { choose(i); };
        auto* keys = new TCardChoiceKeys(windows_, RowLength, std::move(press), this);
        if (!lookOnly_)
            keys->focusCurrent();
    }
}

int TDrawCard::AskDrawCard(QWidget* parent, const std::vector<int>& cards)
{
    TDrawCard dialog(parent, cards, false);
    const int result = RunModal(dialog);
    return result == QDialog::Accepted && ChosenCard >= 0 ? ChosenCard + 1 : 0;
}

int TDrawCard::LookAtStack(QWidget* parent, const std::vector<int>& cards)
{
    TDrawCard dialog(parent, cards, true);
    RunModal(dialog);
    return 0;
}

void TDrawCard::applyLanguage()
{
    if (lookOnly_) {
        setWindowTitle(Tr("Look at stack", "Просмотр колоды"));
        cancel_->setText(Tr("Close", "Закрыть"));
    } else {
        setWindowTitle(Tr("Select Card", "Выберите карту"));
        ok_->setText(Tr("OK", "Выбрать"));
        cancel_->setText(Tr("Cancel", "Отменить"));
    }
}

void TDrawCard::choose(int position)
{
    if (position < 0 || position >= int(windows_.size()))
        return;
    if (!chosen_) {
        PlaySoundFile("select.wav");
        SetHighlight(windows_[position], true);
        ChosenCard = position;
        chosen_ = true;
    } else if (ChosenCard == position) {
        PlaySoundFile("unselect.wav");
        SetHighlight(windows_[position], false);
        ChosenCard = -1;
        chosen_ = false;
    }
    // Another card is chosen: the player unchooses it first.
}

void TDrawCard::confirm()
{
    if (lookOnly_)
        return;
    if (!chosen_ || ChosenCard < 0) {
        // The same English words under both interfaces.
        Ask(QStringLiteral("Select card to draw."), QStringLiteral("Card not selected!"),
            AskButtons::Ok, AskIcon::None, this);
        return;
    }
    accept();
}

void TDrawCard::reject()
{
    ChosenCard = -1;
    chosen_ = false;
    QDialog::reject();
}

bool TDrawCard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto it = std::find(windows_.begin(), windows_.end(), watched);
        if (it != windows_.end()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int position = int(it - windows_.begin());
            if (event->type() == QEvent::MouseButtonDblClick) {
                // The press before it chose the card; a double click takes it at once rather
                // than unchoosing it again.
                if (mouse->button() == Qt::LeftButton && chosen_ && ChosenCard == position)
                    confirm();
            } else if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
                choose(position);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDrawCard::showEvent(QShowEvent* event)
{
    applyLanguage();
    QDialog::showEvent(event);
}

void TDrawCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        applyLanguage();
    QDialog::changeEvent(event);
}
