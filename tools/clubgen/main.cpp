// tablora_clubgen <folder> [--members N] [--results N] [--force]: writes a "ClubList.BIN" with
// made-up members and history into the folder, to look at the statistics windows and the Glory
// hall with something in them.

#include "tools/clubgen/ClubHistory.h"

#include "core/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: tablora_clubgen <folder> [--members N] [--results N] [--force]\n");
        return 2;
    }
    int members = 6;
    int results = 60;
    bool force = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--members" && i + 1 < args.size())
            members = std::clamp(args[++i].toInt(), 1, 1000);
        else if (args[i] == "--results" && i + 1 < args.size())
            results = std::clamp(args[++i].toInt(), 0, 5000);
        else if (args[i] == "--force")
            force = true;
    }
    if (!QDir().mkpath(args[0]) || !QDir::setCurrent(args[0])) {
        std::fprintf(stderr, "cannot use the folder %s\n", qPrintable(args[0]));
        return 1;
    }
    if (QFile::exists("ClubList.BIN")) {
        if (!force) {
            std::fprintf(stderr, "ClubList.BIN exists; --force replaces it\n");
            return 1;
        }
        QFile::remove("ClubList.BIN");
    }

    static const char* const names[] = {"Alice", "Борис", "Carol", "Дмитрий", "Eve", "Fiona"};
    UnloadClub();
    for (int m = 0; m < members; ++m) {
        QString name = QString::fromUtf8(names[m % std::size(names)]);
        if (m >= int(std::size(names)))
            name += QString::number(m);
        PlayerRecord& record = AppendPlayer(*EncodePlayerName(name), QByteArray());
        // The first member has a short history, so that empty places show too.
        clubgen::FillHistory(record, m == 0 ? std::min(results, 7) : results + 37 * m, 1000u + unsigned(m));
    }
    if (!SaveClub()) {
        std::fprintf(stderr, "%s\n", qPrintable(ClubErrorText(LastClubError())));
        return 1;
    }
    std::printf("%d members written to %s\n", members, qPrintable(QDir::current().filePath("ClubList.BIN")));
    return 0;
}
