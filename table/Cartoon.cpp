/*
 * A non-modal dialog that sets how card slides animate: how many frames a slide has and the pause
 * between them. Each slider drives a sunken readout through showReadouts. The frames slider holds
 * ten times the frame count, and its value is divided by 10 when read. OK stores both values in
 * FrameCount and FrameDelay, saves them to the settings and closes the dialog. Cancel closes it
 * and changes nothing.
 */
#include "table/Cartoon.h"

#include "core/Settings.h"
#include "core/Texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QSlider* makeSlider(QWidget* parent, int low, int high, int position, const QString& name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // The range is set before the value so that a stored setting outside it is clamped to the
    // nearer end.
    slider->setRange(low, high);
    slider->setValue(position);
    slider->setSingleStep(1);
    // On the frames slider, a page step of 10 moves one whole frame. A single step changes the
    // readout only every tenth press.
    slider->setPageStep(10);
    slider->setAccessibleName(name);
    slider->setMinimumWidth(260);
    return slider;
}

// Its text comes from showReadouts.
QLabel* makeReadout(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(48);
    return label;
}

} // namespace

TCartoon::TCartoon(QWidget* parent) : QDialog(parent)
{
    // The dialog is freed when it closes, so the pointer that OpenCartoon returns must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(Tr("Velocity of cards displacement ", "Параметры автоперемещения карт"));

    const QString framesTitle = Tr("Amount of frames", "Количество кадров");
    const QString pauseTitle = Tr("Pause between frames, msec", "Пауза между кадрами, мсек");
    // A stored count of 12 frames puts the slider at 120.
    frames_ = makeSlider(this, 20, 300, FrameCount * 10, framesTitle);
    pause_ = makeSlider(this, 20, 200, FrameDelay, pauseTitle);
    framesReadout_ = makeReadout(this);
    pauseReadout_ = makeReadout(this);

    ok_ = new QPushButton(Tr("OK", "Установить"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(Tr("Cancel", "Закрыть"), this);

    auto* grid = new QGridLayout;
    auto* framesLabel = new QLabel(framesTitle, this);
    framesLabel->setBuddy(frames_);
    auto* pauseLabel = new QLabel(pauseTitle, this);
    pauseLabel->setBuddy(pause_);
    grid->addWidget(framesLabel, 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("2"), this), 1, 0);
    grid->addWidget(frames_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("30"), this), 1, 2);
    grid->addWidget(framesReadout_, 1, 3);
    grid->addWidget(pauseLabel, 2, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("20"), this), 3, 0);
    grid->addWidget(pause_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("200"), this), 3, 2);
    grid->addWidget(pauseReadout_, 3, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(frames_, &QSlider::valueChanged, this, &TCartoon::showReadouts);
    connect(pause_, &QSlider::valueChanged, this, &TCartoon::showReadouts);
    connect(ok_, &QPushButton::clicked, this, &TCartoon::onOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The readouts start empty until the first valueChanged, so they are filled once here for the
    // starting positions.
    showReadouts();
}

void TCartoon::showReadouts()
{
    // Integer division: positions 150 to 159 all read 15.
    framesReadout_->setNum(frames_->value() / 10);
    pauseReadout_->setNum(pause_->value());
}

void TCartoon::onOk()
{
    // The same division as the readout uses, so the saved count is the one shown.
    FrameCount = frames_->value() / 10;
    FrameDelay = pause_->value();
    WriteSettingInt("FrameCount", FrameCount);
    WriteSettingInt("FrameDelay", FrameDelay);
    accept();
}

TCartoon* OpenCartoon(QWidget* parent)
{
    auto* dialog = new TCartoon(parent);
    dialog->show();
    return dialog;
}
