/*
 * Tests for TDeckSel, the deck chooser. It lists the *.CRD entries, folders or files, found under
 * CARDS in the work folder and the data folder. It shows four pictures of the selected entry. On
 * use, it writes "CARDS\name\" into UserDeckPath and the "UserDeckPath" setting, loads that deck
 * and repaints the cards on screen. The fixture builds plain-colour decks, an empty deck folder, a
 * .crd file, a non-deck file and a deck with damaged pictures, and points the data folder at a
 * missing one. TearDown clears the path and reloads, so later tests see the built-in faces.
 */
#include "table/DeckSel.h"

#include "CardOnTable.h"
#include "TestSupport.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "table/CardPictures.h"
#include "table/CardWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A Cyrillic name checks that non-ASCII names survive the listing, the path and the setting; it
// sorts after the Latin names.
const QString cyrillicDeck = QString::fromUtf8("Моя колода.CRD");

void writeBytes(const QString& relative, const QByteArray& bytes)
{
    // The relative path is taken under the work folder, and missing parent folders are made first.
    const QString path = QDir(testing_support::WorkDir()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A deck folder whose 52 pictures are all one colour.
void makeDeck(const QString& root, const QString& name, const QColor& colour)
{
    // The pictures are named C1.BMP to C52.BMP, each 20 by 30 pixels.
    const QString dir = QDir(root).filePath("CARDS/" + name);
    ASSERT_TRUE(QDir().mkpath(dir));
    QImage picture(20, 30, QImage::Format_RGB32);
    picture.fill(colour);
    for (int i = 1; i <= 52; ++i)
        ASSERT_TRUE(picture.save(QDir(dir).filePath(QString("C%1.BMP").arg(i)), "BMP"));
}

QColor centreOf(QWidget* w)
{
    const QImage image = w->grab().toImage();
    // The centre pixel is enough: an empty preview shows plain white there.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

class DeckSelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the decks made here: no shipped sample deck.
        SetDataDirectory(QDir(testing_support::WorkDir()).filePath("no-data"));
        const QString work = testing_support::WorkDir();
        makeDeck(work, "Complete.CRD", QColor(255, 0, 255));
        makeDeck(work, cyrillicDeck, QColor(0, 200, 200));
        // A deck folder with no pictures at all.
        ASSERT_TRUE(QDir(work).mkpath("CARDS/Empty.CRD"));
        writeBytes("CARDS/file.crd", "not a deck");
        writeBytes("CARDS/notes.txt", "not a deck either");
        // Pictures that are cut short or are no pictures at all.
        QFile whole(QDir(work).filePath("CARDS/Complete.CRD/C14.BMP"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        // C14 is a valid BMP cut to its first 40 bytes, C39 is text and C51 is empty. Broken.CRD
        // has no C11.
        writeBytes("CARDS/Broken.CRD/C14.BMP", whole.readAll().left(40));
        writeBytes("CARDS/Broken.CRD/C39.BMP", "plain text, no picture");
        writeBytes("CARDS/Broken.CRD/C51.BMP", QByteArray());
    }
    void TearDown() override
    {
        UserDeckPath.clear();
        LoadUserDeck();
    }

    void select(TDeckSel& dialog, const QString& line)
    {
        // Lines are found by exact text and must match once. Making a line current is what changes
        // the selection.
        const auto items = dialog.list()->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << line.toStdString();
        dialog.list()->setCurrentItem(items.first());
    }
};

TEST_F(DeckSelTest, ListsTheCrdEntriesSortedAndSelectsTheFirst)
{
    TDeckSel dialog;
    QStringList lines;
    for (int i = 0; i < dialog.list()->count(); ++i)
        lines << dialog.list()->item(i)->text();
    // notes.txt is left out, while file.crd is listed although it is a file; the Cyrillic name
    // comes last.
    EXPECT_EQ(lines, QStringList({"Broken.CRD", "Complete.CRD", "Empty.CRD", "file.crd",
                                  cyrillicDeck}));
    ASSERT_EQ(dialog.list()->selectedItems().size(), 1);
    // The first line is selected on opening, so "use" is enabled at once.
    EXPECT_EQ(dialog.list()->selectedItems().first()->text(), "Broken.CRD");
    EXPECT_TRUE(dialog.useButton()->isEnabled());
}

TEST_F(DeckSelTest, PreviewsFollowTheSelection)
{
    TDeckSel dialog;
    dialog.show();
    struct Case {
        QString line;
        bool pictures;
    };
    for (const Case& c : {Case{"Complete.CRD", true}, Case{"Empty.CRD", false},
                          Case{"file.crd", false}, Case{"Broken.CRD", false},
                          Case{cyrillicDeck, true}}) {
        select(dialog, c.line);
        // Preview paths are relative and use backslashes, for the pictures C14, C39, C51 and C11.
        const QString folder = "CARDS\\" + c.line + "\\";
        const char* files[4] = {"C14.BMP", "C39.BMP", "C51.BMP", "C11.BMP"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(dialog.preview(i)->file(), folder + files[i]);
            // Broken.CRD yields no picture in any preview, neither from its damaged files nor from
            // its absent C11.
            EXPECT_EQ(dialog.preview(i)->hasPicture(), c.pictures) << c.line.toStdString() << i;
        }
        const QColor shown = centreOf(dialog.preview(0));
        if (c.pictures)
            EXPECT_NE(shown, QColor(Qt::white)) << c.line.toStdString();
        else
            EXPECT_EQ(shown, QColor(Qt::white)) << c.line.toStdString();
        EXPECT_TRUE(dialog.useButton()->isEnabled());
    }
    // The last case was the Cyrillic deck, filled (0, 200, 200), and the preview shows that
    // colour.
    EXPECT_EQ(centreOf(dialog.preview(0)), QColor(0, 200, 200)) << "the picture's own colour";

    // With no selection, "use" is disabled and all four previews are empty and white.
    dialog.list()->clearSelection();
    EXPECT_FALSE(dialog.useButton()->isEnabled());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dialog.preview(i)->file().isEmpty());
        EXPECT_EQ(centreOf(dialog.preview(i)), QColor(Qt::white));
    }
}

TEST_F(DeckSelTest, UseThisDeckWritesLoadsAndRepaintsTheTable)
{
    QWidget table;
    table.resize(200, 200);
    // A card window on a plain widget. Its centre colour is taken before and after, to show that
    // loading a deck repaints windows already open.
    auto* card = new TCardWindow(&table, 13, 0, true, 10, 10);
    table.show();
    const QColor before = centreOf(card);

    TDeckSel dialog;
    dialog.show();
    select(dialog, "Complete.CRD");
    dialog.useButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UserDeckPath, "CARDS\\Complete.CRD\\");
    // The setting is read back with UserDeckPathMax as its limit.
    EXPECT_EQ(ReadSettingText("UserDeckPath", "none", UserDeckPathMax), "CARDS\\Complete.CRD\\");
    EXPECT_FALSE(UserDeckPicture(13).isNull());
    EXPECT_NE(before, QColor(255, 0, 255));
    EXPECT_EQ(centreOf(card), QColor(255, 0, 255));
}

TEST_F(DeckSelTest, RepaintReachesTheCardsOnTheTable)
{
    CardOnTable table(13, true);
    ASSERT_TRUE(table.show());

    TDeckSel dialog;
    select(dialog, "Complete.CRD");
    dialog.useButton()->click();
    // Lets the queued repaints reach the table before its paints are counted.
    QCoreApplication::processEvents();
    EXPECT_GT(table.paints(), 0);
}

TEST_F(DeckSelTest, DoubleClickUsesADeckInOneStep)
{
    TDeckSel dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Lays out the items now, so visualItemRect is valid before any paint.
    dialog.list()->doItemsLayout();
    const auto items = dialog.list()->findItems(cyrillicDeck, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    const QRect r = dialog.list()->visualItemRect(items.first());
    // A real double click: a click, then the second press arriving as a double click.
    QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(dialog.list()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    const QString expected = "CARDS\\" + cyrillicDeck + "\\";
    EXPECT_EQ(UserDeckPath, expected);
    EXPECT_EQ(ReadSettingText("UserDeckPath", "none", UserDeckPathMax), expected);
    // The loaded deck's card 0 has the deck's own colour.
    EXPECT_EQ(UserDeckPicture(0).pixelColor(5, 5), QColor(0, 200, 200));
}

TEST_F(DeckSelTest, StandardDeckEmptiesThePathButLeavesTheSetting)
{
    // A deck is both written and loaded first, so the test can show what the standard button
    // undoes and what it keeps.
    WriteSetting("UserDeckPath", "CARDS\\Complete.CRD\\");
    UserDeckPath = "CARDS\\Complete.CRD\\";
    LoadUserDeck();
    ASSERT_FALSE(UserDeckPicture(0).isNull());

    TDeckSel dialog;
    dialog.standardButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(UserDeckPath.isEmpty());
    EXPECT_TRUE(UserDeckPicture(0).isNull());
    EXPECT_EQ(ReadSettingText("UserDeckPath", "none", UserDeckPathMax), "CARDS\\Complete.CRD\\");
}

TEST_F(DeckSelTest, CancelChangesNothing)
{
    // The path is set in memory only; the setting starts absent and reads back as "none".
    UserDeckPath = "CARDS\\Empty.CRD\\";
    TDeckSel dialog;
    dialog.show();
    select(dialog, "Complete.CRD");
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(UserDeckPath, "CARDS\\Empty.CRD\\");
    EXPECT_EQ(ReadSettingText("UserDeckPath", "none", UserDeckPathMax), "none");
}

TEST_F(DeckSelTest, DeckWithoutPicturesLeavesTheBuiltInFaces)
{
    TDeckSel dialog;
    select(dialog, "Empty.CRD");
    dialog.useButton()->click();
    EXPECT_EQ(UserDeckPath, "CARDS\\Empty.CRD\\");
    // An empty deck still sets the path but loads no pictures, so cards fall back to the built-in
    // faces.
    for (int card : {0, 13, 51})
        EXPECT_TRUE(UserDeckPicture(card).isNull());
    EXPECT_EQ(CardPicture(13, true).toImage(), BuiltInPicture(13).toImage());
}

TEST_F(DeckSelTest, NameTooLongForTheSettingsIsRefused)
{
    // 150 letters plus ".CRD" make 154 characters, and the path "CARDS\" + name + "\" makes 161.
    // The dialog refuses it with one prompt and stays open.
    const QString longName = QString(150, 'L') + ".CRD";
    makeDeck(testing_support::WorkDir(), longName, Qt::red);
    TDeckSel dialog;
    dialog.show();
    select(dialog, longName);
    dialog.useButton()->click();
    ASSERT_EQ(testing_support::Asked().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(UserDeckPath.isEmpty());
    EXPECT_EQ(ReadSettingText("UserDeckPath", "none", UserDeckPathMax), "none");
}

TEST(DeckSelFolders, NoCardsFolderGivesAnEmptyListAndWhitePreviews)
{
    // Outside the fixture no deck folders are made. The old path in UserDeckPath still leaves the
    // previews white.
    SetDataDirectory(QDir(testing_support::WorkDir()).filePath("no-data"));
    UserDeckPath = "CARDS\\Old.CRD\\";
    TDeckSel dialog;
    dialog.show();
    EXPECT_EQ(dialog.list()->count(), 0);
    EXPECT_FALSE(dialog.useButton()->isEnabled());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dialog.preview(i)->file().isEmpty());
        EXPECT_EQ(centreOf(dialog.preview(i)), QColor(Qt::white));
    }
    dialog.standardButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(UserDeckPath.isEmpty());
}

TEST(DeckSelFolders, ShippedDecksAreListedBesideTheOwnOnes)
{
    const QString data = QDir(testing_support::WorkDir()).filePath("shipped");
    makeDeck(data, "Sample.CRD", Qt::yellow);
    SetDataDirectory(data);
    // A lower-case cards/Mine.crd in the work folder is found too. The two sources are merged into
    // one sorted list.
    QDir(testing_support::WorkDir()).mkpath("cards/Mine.crd");
    EXPECT_EQ(ListUserDecks(), QStringList({"Mine.crd", "Sample.CRD"}));

    TDeckSel dialog;
    dialog.list()->setCurrentRow(1);
    dialog.useButton()->click();
    // A deck from the data folder is still written under the relative "CARDS\" prefix.
    EXPECT_EQ(UserDeckPath, "CARDS\\Sample.CRD\\");
    EXPECT_EQ(UserDeckPicture(20).pixelColor(1, 1), QColor(Qt::yellow));
    // No fixture here, so the test itself clears the deck it loaded.
    UserDeckPath.clear();
    LoadUserDeck();
}

TEST(DeckSelTexts, RussianInterface)
{
    RusInterface = 1;
    TDeckSel dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Выберите колоду"));
    EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8("Отменить"));
    // The Russian button text keeps its padding spaces exactly as stored.
    EXPECT_EQ(dialog.useButton()->text(),
              QString::fromUtf8("Использовать\n         эту\n      колоду"));
    EXPECT_EQ(dialog.standardButton()->text(),
              QString::fromUtf8("Использовать стандартную колоду"));
    EXPECT_TRUE(dialog.findChildren<QLabel*>().size() > 0);
    bool caption = false;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        caption |= l->text() == QString::fromUtf8("Дополн-ые колоды");
    EXPECT_TRUE(caption);
}

TEST(DeckSelTexts, EnglishInterface)
{
    TDeckSel dialog;
    EXPECT_EQ(dialog.windowTitle(), "Select Deck");
    EXPECT_EQ(dialog.useButton()->text(), "Use\nthis\ndeck");
    EXPECT_EQ(dialog.standardButton()->text(), "Use standart deck");
    EXPECT_EQ(dialog.cancelButton()->text(), "Cancel");
    EXPECT_TRUE(dialog.useButton()->isDefault());
}

// The Russian "Use this deck" keeps its padded text but shows its lines centred, exactly as a
// button with the unpadded lines would.
TEST(DeckSelTexts, PaddedLinesAreShownCentred)
{
    // Russian is on only while the dialog is built, so its texts stay Russian after the global is
    // reset.
    RusInterface = 1;
    TDeckSel dialog;
    RusInterface = 0;
    dialog.show();
    QPushButton* use = dialog.useButton();
    const QString padded = QString::fromUtf8("Использовать\n         эту\n      колоду");
    ASSERT_EQ(use->text(), padded);
    QPushButton plain(QString::fromUtf8("Использовать\nэту\nколоду"));
    QPushButton asTyped(padded);
    // Both reference buttons copy the default flags and size of the real one, so only their text
    // differs.
    for (QPushButton* b : {&plain, &asTyped}) {
        b->setAutoDefault(use->autoDefault());
        b->setDefault(true);
        b->setFixedSize(use->size());
    }
    const auto picture = [](QWidget* w) {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage shown = picture(use);
    // The shown button paints like the unpadded text, and not like the padded text drawn as typed.
    EXPECT_EQ(shown, picture(&plain));
    EXPECT_NE(shown, picture(&asTyped));
}

TEST(DeckSelModal, RunsThroughTheModalSeam)
{
    bool ran = false;
    // The handler only checks which dialog arrives and rejects it.
    SetModalHandler([&](QDialog& d) {
        ran = qobject_cast<TDeckSel*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    ShowDeckSel(nullptr);
    EXPECT_TRUE(ran);
}

} // namespace
