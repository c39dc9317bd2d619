#include "help/TablorHelp.h"

#include "core/GameList.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "help/HelpLines.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <array>

namespace {

// The rules of every game, from the list of games.
const std::array<RulesEntry, GameCount>& RulesTable()
{
    static const std::array<RulesEntry, GameCount> table = [] {
        std::array<RulesEntry, GameCount> t{};
        for (const GameEntry& g : Games())
            t[size_t(g.kind)] = {g.rulesCommand, g.rulesTitle.english, g.rulesFile.english,
                                 g.rulesTitle.russian, g.rulesFile.russian};
        return t;
    }();
    return table;
}

// The viewer is laid out in units of its font, as the classic dialog was: a quarter of the
// average character width across, an eighth of the line height down.
QSize dialogUnits(const QFont& font, int across, int down)
{
    const QFontMetrics m(font);
    return {across * m.averageCharWidth() / 4, down * m.height() / 8};
}

// The line with the focus is marked once the keyboard is in use, as the style marks a focused
// button, so that a reader with the mouse sees the text as it always was.
class KeyboardFocusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        if (!(shown.state & QStyle::State_KeyboardFocusChange))
            shown.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, shown, index);
    }
};

} // namespace

const RulesEntry* FindRulesEntry(int command)
{
    for (const RulesEntry& e : RulesTable())
        if (e.command == command)
            return &e;
    return nullptr;
}

bool IsRulesCommand(int command) { return FindRulesEntry(command) != nullptr; }

QString HelpLineText(const std::string& bytes)
{
    return FromCp1251(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

TTablorHelp::TTablorHelp(QWidget* parent, const QString& caption, const QString& fileName)
    : QDialog(parent), fileName_(fileName.left(FileNameMax))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(caption.left(CaptionMax));

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Courier"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(10);
    setFont(font);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setItemDelegate(new KeyboardFocusDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setAccessibleName(caption.left(CaptionMax));

    ok_ = new QPushButton(Tr("OK", "Закрыть"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    resize(dialogUnits(font, 284, 186));
    if (parent) {
        const QSize offset = dialogUnits(font, 50, 20);
        move(parent->mapToGlobal(QPoint(offset.width(), offset.height())));
    }

    fill();
    list_->installEventFilter(this);
    list_->setFocus();
}

bool TTablorHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The keys scroll the text at once, as a reader expects, rather than walk a line cursor
    // down to the bottom of the page first; Enter and Escape go on to the dialog.
    QScrollBar* const down = list_->verticalScrollBar();
    QScrollBar* const across = list_->horizontalScrollBar();
    switch (key->key()) {
    case Qt::Key_Up: down->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: down->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_PageUp: down->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown:
    case Qt::Key_Space: down->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home: down->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_End: down->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case Qt::Key_Left: across->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: across->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    default: return false;
    }
    // The line at the top wears the list's focus mark, so the keyboard's place shows; marking it
    // must not scroll the text back to the line's start.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    if (top.isValid()) {
        const bool autoScroll = list_->hasAutoScroll();
        list_->setAutoScroll(false);
        list_->setCurrentIndex(top);
        list_->setAutoScroll(autoScroll);
    }
    return true;
}

void TTablorHelp::fill()
{
    list_->clear();
    const QString path = FindDataFile(fileName_);
    if (path.isEmpty())
        return;
    for (const std::string& line : ReadHelpLines(QFile::encodeName(path).toStdString()))
        list_->addItem(HelpLineText(line));
}

QStringList TTablorHelp::lines() const
{
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out.append(list_->item(i)->text());
    return out;
}

TTablorHelp* OpenRules(QWidget* parent, int command)
{
    const RulesEntry* entry = FindRulesEntry(command);
    if (!entry)
        return nullptr;
    auto* viewer = new TTablorHelp(parent, Tr(entry->englishCaption, entry->russianCaption),
                                   QString::fromUtf8(RusInterface != 0 ? entry->russianFile
                                                                       : entry->englishFile));
    viewer->show();
    return viewer;
}
