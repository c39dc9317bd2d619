/*
 * Builds the "Select Deck" dialog. ListUserDecks gathers the *.CRD entries of the two CARDS
 * folders into the list. Each selection change turns the selected line into a "CARDS\<name>\"
 * folder and gives each of the four TLiveBitmap previews one card picture from it. The buttons set
 * UserDeckPath (empty for the standard deck), reload the deck through LoadUserDeck and repaint
 * every card on screen before the dialog closes.
 */
#include "table/DeckSel.h"

#include "core/Ask.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "table/CardPictures.h"
#include "table/ConfigTable.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The Russian caption of "Use this deck" pads its lines with spaces to centre them by hand; a
// centring button would push them off centre. The text stays as it is (a screen reader reads
// it), only the painted lines are trimmed.
class CentredLinesButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Paints as the style would, from the button's own option, with only the text swapped for its
    // trimmed lines; for example "         эту" is drawn as "эту".
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStringList lines = option.text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.trimmed();
        option.text = lines.join(QLatin1Char('\n'));
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

// Ace of diamonds, King of hearts, Queen of spades, Jack of clubs.
constexpr const char* previewFiles[4] = {"C14.BMP", "C39.BMP", "C51.BMP", "C11.BMP"};

// Appends in directory order and skips a name already present, so a deck found in both folders
// shows once; contains compares case-sensitively, so names differing only in case both appear. The
// length test rejects an entry named just ".CRD".
void addDecksOf(const QString& cardsDir, QStringList* names)
{
    // An empty path adds nothing; QDir of an empty path would otherwise list the working
    // directory.
    if (cardsDir.isEmpty() || !QFileInfo(cardsDir).isDir())
        return;
    const QStringList entries = QDir(cardsDir).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.endsWith(QLatin1String(".CRD"), Qt::CaseInsensitive) && e.size() > 4 &&
            !names->contains(e))
            names->append(e);
}

} // namespace

TLiveBitmap::TLiveBitmap(QWidget* parent) : QWidget(parent)
{
    // paintEvent always covers the whole rect, with a white fill or the stretched picture, so Qt
    // need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLiveBitmap::SetFile(const QString& name)
{
    // The name is cut to FileNameMax characters first, so file() may differ from the argument.
    file_ = name.left(FileNameMax);
    // The old picture is dropped before loading, so a failed load leaves the control white rather
    // than still showing the previous deck's card.
    image_ = QImage();
    if (!file_.isEmpty()) {
        const QString path = FindDataFile(file_);
        const QImage loaded = ReadPictureFile(path, MaxCardPictureSize);
        if (!loaded.isNull() && loaded.width() > 0 && loaded.height() > 0)
            image_ = loaded.convertToFormat(QImage::Format_RGB32);
    }
    // Backslashes become slashes so that QFileInfo splits the program's "CARDS\deck\C14.BMP" form;
    // the accessible name is then just "C14.BMP".
    setAccessibleName(QFileInfo(QString(file_).replace('\\', '/')).fileName());
    update();
}

void TLiveBitmap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image_);
}

QStringList ListUserDecks()
{
    QStringList names;
    addDecksOf(ResolveName(QStringLiteral("CARDS")), &names);
    const QString dataDir = DataDirectory();
    if (!dataDir.isEmpty())
        addDecksOf(ResolveName(QStringLiteral("CARDS"), dataDir), &names);
    // Case-insensitive order, with names equal apart from case ordered case-sensitively so that
    // the order is total; "a.CRD" and "A.CRD" tie ignoring case, and "A.CRD" comes first.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

TDeckSel::TDeckSel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr("Select Deck", "Выберите колоду"));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    caption_ = new QLabel(Tr("Additional deck's ", "Дополн-ые колоды"), frame);

    list_ = new QListWidget(frame);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Several columns side by side, as many as the names need.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMinimumSize(365, 88);
    caption_->setBuddy(list_);
    // The list reads out under the caption's words, as the label is its buddy.
    list_->setAccessibleName(caption_->text());

    use_ = new CentredLinesButton(Tr("Use\nthis\ndeck", "Использовать\n         эту\n      колоду"), this);
    use_->setDefault(true);
    use_->setMinimumSize(90, 78);
    standard_ = new QPushButton(Tr("Use standart deck", "Использовать стандартную колоду"), this);
    cancel_ = new QPushButton(Tr("Cancel", "Отменить"), this);

    auto* previewRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        previews_[i] = new TLiveBitmap(frame);
        // The card's own proportions, about the size of the classic control.
        previews_[i]->setFixedSize(53, 72);
        previewRow->addWidget(previews_[i]);
    }
    previewRow->addStretch();
    previewRow->addWidget(use_);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(caption_);
    frameLayout->addWidget(list_, 1);
    frameLayout->addLayout(previewRow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(standard_);
    buttons->addStretch();
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, &TDeckSel::updatePreviews);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        list_->setCurrentItem(item); // a changed selection updates the previews itself
        useSelected();
    });
    connect(use_, &QPushButton::clicked, this, &TDeckSel::useSelected);
    connect(standard_, &QPushButton::clicked, this, &TDeckSel::useStandard);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Filled before the first row is selected, so the selection signal finds an item to preview.
    list_->addItems(ListUserDecks());
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    // Called directly as well: with an empty list no selection signal fires, and this call is what
    // disables Use and whitens the previews.
    updatePreviews();
    // The keyboard opens on the decks; with none to choose, on the standard deck.
    if (list_->count() > 0)
        list_->setFocus();
    else
        standard_->setFocus();
}

QString TDeckSel::selectedFolder() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return QString();
    // The program's folder form, backslashes and a trailing one included; "Red.CRD" gives
    // "CARDS\Red.CRD\", and updatePreviews appends file names straight to it.
    return QStringLiteral("CARDS\\") + selected.first()->text() + QLatin1Char('\\');
}

void TDeckSel::updatePreviews()
{
    const QString folder = selectedFolder();
    use_->setEnabled(!folder.isEmpty());
    // With no selection every preview gets an empty name and is painted white.
    for (int i = 0; i < 4; ++i)
        previews_[i]->SetFile(folder.isEmpty() ? QString()
                                               : folder + QLatin1String(previewFiles[i]));
}

void TDeckSel::useSelected()
{
    const QString folder = selectedFolder();
    // A too-long name leaves the deck, the setting and the dialog as they were.
    if (folder.size() > UserDeckPathMax) {
        // The settings keep no more than this; a cut name would name no deck at the next run.
        Ask(Tr("The name of this deck is too long. Please give its folder a shorter name.",
               "Слишком длинное имя колоды. Переименуйте её папку покороче."),
            windowTitle(), AskButtons::Ok, AskIcon::Warning, this);
        return;
    }
    // An empty folder clears UserDeckPath as the standard deck does but leaves the stored setting
    // untouched.
    UserDeckPath = folder;
    if (!folder.isEmpty())
        WriteSetting("UserDeckPath", folder);
    // The deck is loaded before the repaint so that the cards redraw with the new faces.
    LoadUserDeck();
    RepaintTable();
    accept();
}

void TDeckSel::useStandard()
{
    // Not written here: the Exit command writes the deck choice.
    UserDeckPath.clear();
    LoadUserDeck();
    RepaintTable();
    accept();
}

void ShowDeckSel(QWidget* parent)
{
    TDeckSel dialog(parent);
    RunModal(dialog);
}
