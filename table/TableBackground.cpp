/*
 * Keeps one decoded copy and one stretched copy of the background in function-local statics.
 * TableBackground decodes the data file again only when the path it resolves to or that file's
 * modification time changes. ScaledTableBackground stretches again only when the source's cache
 * key, the size or the ratio differ, so a reloaded file also renews the stretched copy.
 */
#include "table/TableBackground.h"

#include "core/Paths.h"
#include "core/SafeFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>

QPixmap TableBackground()
{
    static QString loadedPath;
    static QDateTime loadedStamp;
    static QPixmap picture;
    const QString path = FindDataFile(QStringLiteral(".\\FON\\FON.BMP"));
    // An empty path gives a null stamp, which matches the initial empty loadedPath and null
    // loadedStamp, so a missing file is never handed to ReadPictureFile and the picture stays
    // null.
    const QDateTime stamp = path.isEmpty() ? QDateTime() : QFileInfo(path).lastModified();
    if (path != loadedPath || stamp != loadedStamp) {
        loadedPath = path;
        loadedStamp = stamp;
        picture = QPixmap::fromImage(ReadPictureFile(path, MaxBackgroundSize));
    }
    return picture;
}

QPixmap ScaledTableBackground(QSize size, qreal ratio)
{
    static qint64 sourceKey = 0;
    static QPixmap scaled;
    const QPixmap source = TableBackground();
    if (source.isNull())
        return {};
    if (sourceKey != source.cacheKey() || scaled.size() != size
        || scaled.devicePixelRatio() != ratio) {
        scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        sourceKey = source.cacheKey();
    }
    return scaled;
}
