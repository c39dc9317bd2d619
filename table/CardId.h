#pragma once
// Card identities, picture numbers and the events a card window reports to its game.

#include <QString>
#include <functional>

// What a card window tells its game. Programmatic is never sent by a card window: games pass it
// when they call their own callbacks from automatic moves.
enum CardEvent { Click = 0, DoubleClick = 1, RightClick = 10, Programmatic = -1 };

// Picture ids: 0..51 the faces (the card id), 52..61 the ten backs shown face up, then the
// three table marks.
inline constexpr int FirstBackPicture = 52;
inline constexpr int BackPictureCount = 10;
inline constexpr int NoRedealMark = 62;    // red cross: the stock is exhausted
inline constexpr int PlaceholderMark = 63; // plain green: an empty pile or slot
inline constexpr int RedealMark = 64;      // green ring: the waste can be turned over
inline constexpr int PictureCount = 65;
inline constexpr int DefaultBackPicture = 8;

inline constexpr int CardWidth = 71, CardHeight = 96;

constexpr int CardSuit(int card) { return card / 13; } // 0 clubs, 1 diamonds, 2 hearts, 3 spades
constexpr int CardRank(int card) { return card % 13; } // 0 Ace .. 12 King
constexpr bool IsRed(int card) { return CardSuit(card) == 1 || CardSuit(card) == 2; }

using CardCallback = std::function<void(int posCode, int event)>;

// What a card shows, for assistive technology, in the interface language: "Queen of spades",
// "Face-down card", "Empty place", "Back 3" ...
QString CardName(int pictureId, bool faceUp);
