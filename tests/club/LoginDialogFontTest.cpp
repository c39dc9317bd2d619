// The login dialog's font names only faces that are installed, best first, so that opening the
// login never searches every font of the system for a face that is not there; and it still is a
// monospaced face.

#include "TestSupport.h"

#include "club/Club.h"
#include "club/LoginDialogs.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(LoginDialogFont, NamesOnlyInstalledFacesAndStaysMonospaced)
{
    UnloadClub();
    TClubList dialog;
    const QStringList named = dialog.font().families();
    ASSERT_FALSE(named.isEmpty());

    const QStringList installed = QFontDatabase::families();
    const QStringList preferred{"Courier New Cyr", "Courier New", "Liberation Mono",
                                "DejaVu Sans Mono"};
    QStringList expected;
    for (const QString& face : preferred)
        if (installed.contains(face, Qt::CaseInsensitive))
            expected << face;
    if (expected.isEmpty())
        expected = preferred; // nothing of it here: the system picks the nearest face
    EXPECT_EQ(named, expected);
    EXPECT_EQ(dialog.font().pointSize(), 10);
    EXPECT_TRUE(QFontInfo(dialog.font()).fixedPitch()) << qPrintable(QFontInfo(dialog.font()).family());
    UnloadClub();
}

} // namespace
