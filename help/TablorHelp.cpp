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
#include <QListWidget>
#include <QPushButton>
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
    list_->setFocusPolicy(Qt::NoFocus);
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
