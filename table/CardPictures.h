#pragma once
// The card pictures: the 65 built-in pictures (drawn by the program itself and cached per device
// pixel ratio), the optional user deck, and the one routine that puts a card on a surface.

#include "table/CardId.h"

#include <QImage>
#include <QPixmap>

class QPainter;

// The built-in picture for a picture id 0..64 at a device pixel ratio, drawn once and then
// served from the cache. An unknown id gives the empty place.
QPixmap BuiltInPicture(int pictureId, qreal dpr = 1.0);
// The same picture with every colour inverted: a highlighted card.
QPixmap InvertedBuiltInPicture(int pictureId, qreal dpr = 1.0);

// The picture a card shows: face down the back FirstBackPicture + BackPicture (an out-of-range
// BackPicture falls back to the default back); face up the user deck's picture when one is
// loaded for that card, else the built-in one.
QPixmap CardPicture(int pictureId, bool faceUp, qreal dpr = 1.0);
// The same, as drawn for a highlighted card.
QPixmap HighlightedCardPicture(int pictureId, bool faceUp, qreal dpr = 1.0);

// The same as CardPicture, but a built-in picture comes with see-through rounded corners instead
// of the table's green, for a card shown on anything but the felt (the about window's black).
QPixmap LooseCardPicture(int pictureId, bool faceUp, qreal dpr = 1.0);

// Draws at (x, y), 71 x 96, the picture that a card window with these fields shows, inverted
// when highlighted. Crisp on high-density surfaces: the picture is taken at the painter's
// device pixel ratio.
void DrawCard(QPainter& painter, int x, int y, int pictureId, bool faceUp, bool highlighted);

// (Re)loads the user deck from UserDeckPath: the file for card i is UserDeckPath followed
// directly by "C<i+1>.BMP". Files that are missing or cannot be read leave that card on its
// built-in face.
void LoadUserDeck();
// The loaded user deck picture of a card id, or a null image.
QImage UserDeckPicture(int cardId);

// Paints built-in picture pictureId onto a painter whose 0..71 x 0..96 logical square is the
// card (the contact sheet and the data generator use it to draw at any scale).
void PaintBuiltInPicture(QPainter& painter, int pictureId);
