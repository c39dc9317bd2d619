#include "club/LoginDialogs.h"

#include "club/Club.h"
#include "club/RtfReader.h"
#include "core/Ask.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextEdit>

QByteArray EnteredPassword;

namespace {

// A dialog font's dialog-unit scale, measured once: measuring the alphabet shapes it anew each
// time, so a dialog places all its controls with one measurement.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
        : baseX_(QFontMetricsF(font).horizontalAdvance(
                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
                 / 52.0),
          // The line height in whole pixels, as the text metrics of a dialog font have it.
          baseY_(QFontMetrics(font).height())
    {
    }

    QRect toPixels(const QRect& du) const
    {
        auto x = [&](int v) { return qRound(v * baseX_ / 4.0); };
        auto y = [&](int v) { return qRound(v * baseY_ / 8.0); };
        return QRect(x(du.x()), y(du.y()), x(du.width()), y(du.height()));
    }

private:
    qreal baseX_;
    qreal baseY_;
};

} // namespace

QRect DialogUnitsToPixels(const QFont& font, const QRect& du)
{
    return DialogUnits(font).toPixels(du);
}

namespace {

void place(QWidget* w, const DialogUnits& units, int x, int y, int width, int height)
{
    w->setGeometry(units.toPixels(QRect(x, y, width, height)));
}

QString errorCaption() { return Tr("Error", "Ошибка"); }

// The login dialog's font: the classic Cyrillic Courier, or the closest monospaced face here.
QFont clubListFont()
{
    const QStringList faces{QStringLiteral("Courier New Cyr"), QStringLiteral("Courier New"),
                            QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    // Only the faces that are installed are named, best first: a missing face named first would
    // cost a search through every font of the system before the next name is even tried.
    const QStringList known = QFontDatabase::families();
    QStringList installed;
    for (const QString& face : faces)
        if (known.contains(face, Qt::CaseInsensitive))
            installed.append(face);
    QFont f(installed.value(0, faces.first()), 10);
    f.setFamilies(installed.isEmpty() ? faces : installed);
    f.setStyleHint(QFont::TypeWriter);
    // Unhinted outlines read the same at this size and spare fitting every glyph to the pixel
    // grid before the dialog can show.
    f.setHintingPreference(QFont::PreferNoHinting);
    // The dialog shows only what a member's name can hold, code page 1251. When the face has all
    // of it, no stand-in faces are needed, and not gathering them makes the dialog show sooner;
    // a face that lacks some character keeps the usual stand-ins.
    QFont alone = f;
    alone.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(alone);
    QByteArray shown;
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        // DEL, the one undefined byte and the soft hyphen show nothing of their own.
        if (byte != 0x7F && byte != 0x98 && byte != 0xAD)
            shown.append(char(byte));
    for (const QChar c : FromCp1251(shown))
        if (!metrics.inFont(c))
            return f;
    return alone;
}

// The help pane. Only Tab gives it the keyboard; then it wears the frame of a line edit with the
// focus, for a text pane's own frame shows no focus in the usual styles.
class HelpPane : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    bool event(QEvent* e) override
    {
        const bool handled = QTextEdit::event(e);
        if (e->type() == QEvent::Paint && hasFocus()) {
            QPainter painter(this);
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.rect = frameRect();
            frame.lineWidth = frameWidth();
            style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
        }
        return handled;
    }
};

} // namespace

std::optional<QByteArray> AskPassword(QWidget* parent)
{
    TPassword dlg(parent);
    if (RunModal(dlg) != QDialog::Accepted)
        return std::nullopt;
    return EnteredPassword;
}

void RefuseIncorrectPassword(QWidget* parent)
{
    Ask(Tr("Incorrect password!", "Неверный пароль!"), errorCaption(), AskButtons::Ok,
        AskIcon::Stop, parent);
}

std::optional<QByteArray> AskNewPasswordTwice(QWidget* parent)
{
    const std::optional<QByteArray> first = AskPassword(parent);
    if (!first)
        return std::nullopt;
    Ask(Tr("Enter password for checking once again", "Введите пароль снова для проверки"),
        QString(), AskButtons::Ok, AskIcon::None, parent);
    const std::optional<QByteArray> second = AskPassword(parent);
    if (!second)
        return std::nullopt;
    if (*first != *second) {
        RefuseIncorrectPassword(parent);
        return std::nullopt;
    }
    return first;
}

// ---- TPassword --------------------------------------------------------------------------

TPassword::TPassword(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    EnteredPassword.clear();
    // Without a caption bar the dialog draws its own edge, so it still stands out.
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Panel | QFrame::Raised);
    edge->setLineWidth(2);

    label_ = new QLabel(this);
    edit_ = new QLineEdit(this);
    edit_->setEchoMode(QLineEdit::Password);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TPassword::confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    const DialogUnits f(font());
    const QRect size = f.toPixels(QRect(0, 0, 143, 42));
    setFixedSize(size.size());
    edge->setGeometry(0, 0, size.width(), size.height());
    place(label_, f, 6, 4, 131, 9);
    place(edit_, f, 6, 14, 131, 12);
    place(ok_, f, 18, 28, 50, 12);
    place(cancel_, f, 75, 28, 50, 12);
    label_->setBuddy(edit_);
    edit_->setFocus();
    setTexts();
}

void TPassword::setTexts()
{
    label_->setText(Tr("Enter your password", "Введите пароль"));
    ok_->setText(Tr("OK", "Готово"));
    cancel_->setText(Tr("Cancel", "Отмена"));
    setWindowTitle(label_->text()); // not shown, but screen readers announce it
}

void TPassword::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        setTexts();
    QDialog::changeEvent(event);
}

void TPassword::confirm()
{
    const QString typed = CutToCp1251Bytes(edit_->text(), PlayerPasswordMaxBytes);
    const std::optional<QByteArray> bytes = EncodePassword(typed);
    if (!bytes) {
        Ask(PasswordProblem(typed), errorCaption(), AskButtons::Ok, AskIcon::Stop, this);
        edit_->setFocus();
        return;
    }
    EnteredPassword = *bytes;
    accept();
}

// ---- TInputDlg --------------------------------------------------------------------------

TInputDlg::TInputDlg(QWidget* parent, const QString& caption, const QString& prompt,
                     int bufferSize)
    : QDialog(parent), caption_(caption), promptText_(prompt), bufferSize_(bufferSize)
{
    prompt_ = new QLabel(this);
    prompt_->setAlignment(Qt::AlignCenter);
    edit_ = new QLineEdit(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_->setDefault(true);
    prompt_->setBuddy(edit_);
    connect(ok_, &QPushButton::clicked, this, [this] {
        text_ = edit_->text().left(qMax(0, bufferSize_ - 1));
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    const DialogUnits f(font());
    setFixedSize(f.toPixels(QRect(0, 0, 200, 60)).size());
    place(prompt_, f, 6, 6, 188, 10);
    place(edit_, f, 6, 19, 188, 12);
    place(ok_, f, 40, 38, 50, 14);
    place(cancel_, f, 110, 38, 50, 14);
    edit_->setFocus();
    setTexts();
}

void TInputDlg::setTexts()
{
    setWindowTitle(caption_);
    prompt_->setText(promptText_);
    ok_->setText(Tr("OK", "Готово"));
    cancel_->setText(Tr("Cancel", "Отмена"));
}

void TInputDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        setTexts();
    QDialog::changeEvent(event);
}

// ---- TClubList --------------------------------------------------------------------------

TClubList::TClubList(QWidget* parent) : QDialog(parent)
{
    setFont(clubListFont());
    nameEdit_ = new QLineEdit(this);
    label_ = new QLabel(this);
    list_ = new QListWidget(this);
    help_ = new HelpPane(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);

    // The help pane only shows its text: it takes no input and is not greyed. It is longer than
    // the pane, so Tab reaches it last and the keys scroll it; a click leaves the focus where it is.
    help_->setReadOnly(true);
    help_->setUndoRedoEnabled(false); // the text is replaced, never edited
    help_->setFocusPolicy(Qt::TabFocus);
    help_->setTextInteractionFlags(Qt::NoTextInteraction);
    help_->setAccessibleName(Tr("How to log in", "Как войти в клуб"));
    // Help text reads better in the desktop's proportional face than in the dialog's Courier; a
    // help file that names its fonts uses those.
    help_->setFont(QApplication::font());
    // The help is longer than its pane: with the scroll bar there from the start, the text is laid
    // out once, at its final width, instead of again when the bar appears.
    help_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    label_->setBuddy(nameEdit_);
    ok_->setDefault(true);

    const DialogUnits f(font());
    setFixedSize(f.toPixels(QRect(0, 0, 336, 164)).size());
    place(nameEdit_, f, 78, 9, 65, 12);
    place(label_, f, 2, 10, 73, 8);
    place(list_, f, 4, 31, 139, 100);
    place(help_, f, 146, 8, 186, 124);
    place(ok_, f, 5, 140, 55, 14);
    place(cancel_, f, 276, 140, 55, 14);
    setTabOrder(nameEdit_, list_);
    setTabOrder(list_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, help_);

    connect(list_, &QListWidget::itemSelectionChanged, this, &TClubList::pickMember);
    // The entry double-clicked is the one to log in with, whatever was selected before.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            nameEdit_->setText(item->text());
        logIn();
    });
    connect(ok_, &QPushButton::clicked, this, &TClubList::logIn);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    LoadClub();
    refresh();
    nameEdit_->setFocus();
}

void TClubList::refresh()
{
    setWindowTitle(Tr("Welcome to TablorClub", "Добро пожаловать в Tablor клуб!"));
    label_->setText(Tr("Enter Your name", "Укажите Ваше имя:"));
    ok_->setText(Tr("OK", "Готово"));
    cancel_->setText(Tr("Cancel", "Отменить"));
    // Every activation shows the help file and the club as they are now. What has not changed
    // is left alone, so that a message box opening over the dialog does not scroll the help
    // back to its top or lose the member picked in the list.
    QByteArray help;
    if (ReadRtfFile(FindDataFile(Tr("help\\LoginEng.rtf", "help\\LoginRus.rtf")), help)
        && help != helpShown_) {
        RenderRtf(ParseRtf(help), *help_->document());
        // The pane's own cursor was carried along to the end of the new text; a new help text
        // is read from its top.
        help_->moveCursor(QTextCursor::Start);
        helpShown_ = help;
    }

    QStringList members;
    if (ClubLoaded())
        for (int i = 0; i < ClubCount(); ++i)
            members << PlayerName(ClubRecord(i));
    QStringList listed;
    for (int i = 0; i < list_->count(); ++i)
        listed << list_->item(i)->text();
    if (members == listed)
        return;
    const QSignalBlocker quiet(list_);
    const QString picked = list_->currentItem() ? list_->currentItem()->text() : QString();
    list_->clear();
    list_->addItems(members);
    const int again = members.indexOf(picked);
    if (!picked.isEmpty() && again >= 0)
        list_->setCurrentRow(again);
}

void TClubList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        refresh();
    QDialog::changeEvent(event);
}

void TClubList::pickMember()
{
    const QList<QListWidgetItem*> picked = list_->selectedItems();
    if (!picked.isEmpty())
        nameEdit_->setText(picked.first()->text());
}

void TClubList::logIn()
{
    if (!ClubLoaded() && !EnsureClubReadable(this)) {
        reject();
        return;
    }
    const QString name = CutToCp1251Bytes(nameEdit_->text(), PlayerNameMaxBytes);
    const std::optional<QByteArray> bytes = EncodePlayerName(name);
    if (!bytes) {
        Ask(PlayerNameProblem(name), errorCaption(), AskButtons::Ok, AskIcon::Stop, this);
        nameEdit_->setFocus();
        return;
    }
    const int index = FindPlayer(*bytes);
    if (index < 0) {
        // Nobody joins without a name: the dialog stays as it is, as when the player declines.
        if (name.trimmed().isEmpty()) {
            nameEdit_->setFocus();
            return;
        }
        joinClub();
        return;
    }
    const std::optional<QByteArray> password = AskPassword(this);
    if (!password)
        return;
    if (!PasswordMatches(ClubRecord(index), *password)) {
        RefuseIncorrectPassword(this);
        return;
    }
    SetCurrentPlayer(index);
    accept();
}

void TClubList::joinClub()
{
    if (Ask(Tr("You in our club for the first time?", "Вы впервые в нашем клубе?"), QString(),
            AskButtons::YesNo, AskIcon::Question, this)
        != AskAnswer::Yes) {
        Ask(Tr("Check name and try once again", "Проверьте имя и попытайтесь снова"), QString(),
            AskButtons::Ok, AskIcon::None, this);
        return;
    }
    const std::optional<QByteArray> password = AskNewPasswordTwice(this);
    if (!password)
        return;
    // The name as it stands now; it was checked before the questions and cannot have changed.
    const std::optional<QByteArray> name =
        EncodePlayerName(CutToCp1251Bytes(nameEdit_->text(), PlayerNameMaxBytes));
    if (!name || FindPlayer(*name) >= 0 || name->trimmed().isEmpty())
        return;
    JoinClub(*name, *password);
    accept();
}

bool EnsureClubReadable(QWidget* parent)
{
    while (!LoadClub()) {
        const QString text =
            ClubErrorText(ClubError::Unreadable) + "\n\n"
            + Tr("Press Retry to read it again, or Cancel to quit.",
                 "Нажмите \"Повтор\", чтобы прочитать его снова, или \"Отмена\", чтобы выйти.");
        if (Ask(text, Tr("Welcome to TablorClub", "Добро пожаловать в Tablor клуб!"),
                AskButtons::RetryCancel, AskIcon::Warning, parent)
            != AskAnswer::Retry)
            return false;
    }
    return true;
}

int RunClubLogin()
{
    // A club that exists but cannot be read may be in another copy's hands for a moment: it is
    // tried once more after a pause, before any window of the program is up. A missing club is
    // an empty one at once.
    if (!LoadClub() && LastClubError() == ClubError::Unreadable)
        SleepMs(ClubRetryDelayMs);
    if (!EnsureClubReadable(nullptr))
        return QDialog::Rejected;
    TClubList dialog;
    return RunModal(dialog);
}
