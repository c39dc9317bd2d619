#pragma once
// The about window's pictures: the logo, the two faces of the title panel, and the drawing of
// one whole frame.

#include "help/AboutState.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

class QPainter;

// The logo, 128 x 100, drawn once per device pixel ratio.
QPixmap AboutLogo(qreal dpr = 1.0);

// The five lines of a face in the interface language. The front face starts with
// "TablorClub 2001" in both languages, followed by the four about texts.
QStringList AboutFaceLines(bool front);

// A 266 x 100 face of the title panel in the interface language.
QPixmap MakeAboutFace(bool front, qreal dpr = 1.0);

struct AboutPictures {
    QPixmap logo;
    QPixmap front;
    QPixmap back;
};
AboutPictures MakeAboutPictures(qreal dpr);

// Draws one frame of the state as it stands (black ground, the cards far to near, the logo, the
// panel in strips) on a painter covering the 400 x 300 window.
void PaintAboutFrame(QPainter& painter, const AboutState& state, const AboutPictures& pictures);
