#include "table/Config.h"

#include "core/Ask.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/Texts.h"
#include "table/CardArt.h"
#include "table/CardChoiceKeys.h"
#include "table/CardWindow.h"
#include "table/ConfigTable.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TConfig::TConfig(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr("Select back picture", "Выберите рубашку карт"));

    // The backs sit at fixed places, two rows of five; the buttons go below them.
    for (int i = 0; i < BackPictureCount; ++i) {
        const int x = 10 + 75 * (i % 5);
        const int y = i < 5 ? 10 : 110;
        TCardWindow* card = new TCardWindow(this, FirstBackPicture + i, i, true, x, y);
        card->callback = [this](int posCode, int) { onCard(posCode); };
        cards_[size_t(i)] = card;
    }

    ok_ = new QPushButton(Tr("OK", "Установить"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(Tr("Cancel", "Отменить"), this);
    connect(ok_, &QPushButton::clicked, this, &TConfig::onOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 216, 10, 10);
    layout->addLayout(buttons);
    setFixedSize(10 + 75 * 4 + CardWidth + 10, 260);

    // The backs are chosen from the keyboard as with the mouse; the dialog opens on the first.
    auto* keys = new TCardChoiceKeys({cards_.begin(), cards_.end()}, 5,
                                     [this](int i) { cards_[size_t(i)]->trigger(Click); }, this);
    keys->focusCurrent();
}

// The backs lie on a piece of the table's felt, the background their rounded corners are drawn
// for; on the grey of the dialog those corners would show as green specks.
void TConfig::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(ConfigFeltRect(), TableGreen());
}

QRect ConfigFeltRect() { return QRect(5, 5, 75 * 4 + CardWidth + 10, 100 + CardHeight + 10); }

void TConfig::onCard(int index)
{
    if (index < 0 || index >= BackPictureCount)
        return;
    if (selected_ < 0) {
        PlaySoundFile("select.wav");
        SetHighlight(cards_[size_t(index)], true);
        selected_ = index;
    } else if (selected_ == index) {
        PlaySoundFile("unselect.wav");
        SetHighlight(cards_[size_t(index)], false);
        selected_ = -1;
    }
    // Another card while one is chosen: the choice must be taken back first.
}

void TConfig::onOk()
{
    if (selected_ < 0) {
        Ask(Tr("Select card.", "Выберите карту."), Tr("Card not selected!", "Карта не выбрана!"),
            AskButtons::Ok, AskIcon::None, this);
        return;
    }
    BackPicture = selected_;
    WriteSettingInt("BackPicture", selected_);
    RepaintTable();
    accept();
}

void ShowConfig(QWidget* parent)
{
    TConfig dialog(parent);
    RunModal(dialog);
}
