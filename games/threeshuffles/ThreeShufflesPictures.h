#pragma once
// The pictures of the game's two table buttons, drawn in code: a small sign and the button's
// words, black on white (white shows as the button's face colour).

#include <QPixmap>
#include <QString>

namespace three_shuffles {

inline constexpr int ButtonPictureWidth = 92;
inline constexpr int ButtonPictureHeight = 18;

enum class ButtonSign { Shuffle, Draw, CancelDraw };
QPixmap DrawButtonPicture(ButtonSign sign, const QString& words);

// One function per picture, as a table button wants them.
QPixmap ShufflePictureEnglish();     // "Shuffle"
QPixmap ShufflePictureRussian();     // "Перетасовка"
QPixmap DrawCardPictureEnglish();    // "Draw card"
QPixmap DrawCardPictureRussian();    // "Достать карту"
QPixmap CancelDrawPictureEnglish();  // "Cancel draw"
QPixmap CancelDrawPictureRussian();  // "Вернуть карту"

} // namespace three_shuffles
