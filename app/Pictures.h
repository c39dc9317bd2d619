#pragma once
// The program's own pictures, drawn in code: the program icon and the 20 x 20 pictures of the
// command bar buttons (a button's picture has the number of its command).

#include <QIcon>
#include <QPixmap>

inline constexpr int ButtonPictureSize = 20;

// The picture of a command bar button at the given device pixel ratio; a null pixmap for a
// command that has no button.
QPixmap ButtonPicture(int command, qreal devicePixelRatio = 1.0);
// The same, at ratios 1 and 2, for a button.
QIcon ButtonIcon(int command);

// The program icon (icon 1001): a green table with two cards fanned on it.
QIcon ProgramIcon();
QPixmap ProgramIconPixmap(int size);
