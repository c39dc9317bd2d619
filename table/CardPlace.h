#pragma once
// Where a card window lies, as a player names it ("Column 4", "Free cell 1"): what a screen
// reader says after the card, and what the keyboard cursor takes for one pile. Each game's
// layout gives its own words in both languages.

#include <QString>
#include <string_view>

struct CardPlace {
    std::string_view english; // "Column"; empty: the window has no name for its place
    std::string_view russian; // "Столбец"
    int number = 0;           // said after the words when above 0: "Column 4"
    // The pile the player deals from, or the card turned from it that waits on its place: the
    // keyboard cursor starts here.
    bool stock = false;
    // Its windows lie side by side (a row of a pyramid): the cursor takes each of them for a
    // place of its own, though a reader hears the same words for all of them.
    bool apart = false;

    bool named() const { return !english.empty(); }
    // The words in the interface language, with the number.
    QString text() const;

    friend bool operator==(const CardPlace&, const CardPlace&) = default;
};

inline constexpr CardPlace StockPlace{"Stock", "Колода", 0, true};
// The card turned from the stock that waits on the stock's place to be played (the stock
// answers no click meanwhile, so the cursor starts on this card).
inline constexpr CardPlace OpenCardPlace{"Open card", "Открытая карта", 0, true};
inline constexpr CardPlace DiscardPlace{"Discard pile", "Сброс"};
