#pragma once
// The rules viewer: one game's rule text in a list of lines set in a fixed-pitch font. It is not
// modal, and any number of viewers may be open at once. It opens with the keyboard on the text,
// which the keys scroll as in a text viewer; Enter and Escape close it.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <string>

class QListWidget;
class QPushButton;

// One "How to play" command: its number, and the caption and file of each language.
struct RulesEntry {
    int command;
    const char* englishCaption;
    const char* englishFile;
    const char* russianCaption;
    const char* russianFile;
};

// The ten "How to play" commands (1698, 1700 to 1706, 1710, 1712).
const RulesEntry* FindRulesEntry(int command);
bool IsRulesCommand(int command);

class TTablorHelp : public QDialog {
    Q_OBJECT
public:
    inline static constexpr int CaptionMax = 119;
    inline static constexpr int FileNameMax = 511;

    // Builds the viewer, fills it from fileName (a program name such as ".\\HELP\\GOLF.ENG",
    // looked up in the working directory, then in the data folder) and shows it.
    TTablorHelp(QWidget* parent, const QString& caption, const QString& fileName);

    const QString& fileName() const { return fileName_; }
    // The lines as shown, in order.
    QStringList lines() const;
    QListWidget* list() const { return list_; }
    QPushButton* okButton() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();

    QString fileName_;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Opens a new viewer for a "How to play" command in the interface language; null for any other
// command. The viewer belongs to parent and deletes itself when closed.
TTablorHelp* OpenRules(QWidget* parent, int command);

// The rule file's lines decoded for the screen: English files are plain ASCII, Russian ones code
// page 1251, and both decode through code page 1251.
QString HelpLineText(const std::string& bytes);
