/*
 * Builds the place's words in the interface language through Tr and adds the number when it is
 * above 0, so "Column" with 4 gives "Column 4".
 */
#include "table/CardPlace.h"

#include "core/Texts.h"

QString CardPlace::text() const
{
    if (!named())
        return {};
    QString words = Tr(QString::fromUtf8(english.data(), qsizetype(english.size())),
                       QString::fromUtf8(russian.data(), qsizetype(russian.size())));
    if (number > 0)
        words += QLatin1Char(' ') + QString::number(number);
    return words;
}
