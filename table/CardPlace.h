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
    bool stock = false;       // the pile the player deals from: the keyboard cursor starts here

    bool named() const { return !english.empty(); }
    // The words in the interface language, with the number.
    QString text() const;

    friend bool operator==(const CardPlace&, const CardPlace&) = default;
};

inline constexpr CardPlace StockPlace{"Stock", "Колода", 0, true};
