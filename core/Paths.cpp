/*
 * Turns the program's Windows-style file names into real paths and finds read-only data files.
 * ResolveName walks a name one component at a time, using matchComponent to match each one in the
 * folder reached so far. FindDataFile tries the working directory first, then the folder from
 * DataDirectory. DataDirectory checks, in order: the override stored by SetDataDirectory, an
 * environment variable, the executable's surroundings, then a build-time folder.
 */
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Empty means no override. When set, DataDirectory returns it before consulting anything else.
QString dataDirOverride;

// An empty dir means the working directory. The exact spelling wins, then the first entry equal
// without regard to case, else the name as written.
QString matchComponent(const QString& dir, const QString& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return name;
    const QString exact = dir.isEmpty() ? name : dir + '/' + name;
    if (QFileInfo::exists(exact))
        return name;
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QStringList entries =
        d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return name;
}
} // namespace

QString ResolveName(const QString& programName, const QString& base)
{
    QString name = programName;
    name.replace('\\', '/');
    const bool absolute = name.startsWith('/');
    QStringList parts = name.split('/', Qt::KeepEmptyParts);
    // dir is the real path walked so far, used to look up the next component; result holds only
    // the matched names, and base is joined on at the end.
    QString dir = absolute ? QStringLiteral("/") : base;
    QString result = absolute ? QStringLiteral("/") : QString();
    bool first = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Empty and "." parts are skipped. For example, ".\\FON\\FON.BMP" splits into ".", "FON",
        // "FON.BMP" and gives "FON/FON.BMP" with each part case-matched.
        if (part.isEmpty() || part == ".") {
            // A trailing separator is kept: "CARDS/Deck.CRD/" names a folder.
            if (i == parts.size() - 1 && !first && part.isEmpty())
                result += '/';
            continue;
        }
        const QString matched = matchComponent(dir, part);
        if (!first)
            result += '/';
        result += matched;
        dir = dir.isEmpty() ? matched : (dir.endsWith('/') ? dir + matched : dir + '/' + matched);
        first = false;
    }
    // A name made only of separators and dots resolves to the current folder.
    if (result.isEmpty())
        result = QStringLiteral(".");
    if (!base.isEmpty() && !absolute)
        return QDir(base).filePath(result);
    return result;
}

QString DataDirectory()
{
    if (!dataDirOverride.isEmpty())
        return dataDirOverride;
    const QByteArray env = qgetenv("TABLORA_DATA_DIR");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    if (QCoreApplication::instance()) {
        const QDir programDir(QCoreApplication::applicationDirPath());
        const QString beside = programDir.filePath(QStringLiteral("data"));
        if (QFileInfo(beside).isDir())
            return beside;
#ifdef TABLORA_RELATIVE_DATA_DIR
        // An installed program finds its data relative to itself, wherever the tree was put.
        const QString installed =
            QDir::cleanPath(programDir.filePath(QStringLiteral(TABLORA_RELATIVE_DATA_DIR)));
        if (QFileInfo(installed).isDir())
            return installed;
#endif
    }
#ifdef TABLORA_INSTALLED_DATA_DIR
    return QStringLiteral(TABLORA_INSTALLED_DATA_DIR);
#else
    return QString();
#endif
}

void SetDataDirectory(const QString& dir) { dataDirOverride = dir; }

QString FindDataFile(const QString& programName)
{
    const QString local = ResolveName(programName);
    if (QFileInfo::exists(local))
        return local;
    const QString dataDir = DataDirectory();
    if (!dataDir.isEmpty()) {
        const QString shipped = ResolveName(programName, dataDir);
        if (QFileInfo::exists(shipped))
            return shipped;
    }
    return QString();
}
