#pragma once
// 3 shuffles as a plain value. The four Aces start on the foundations; the other 48 cards lie
// face up in sixteen fans of three. Only a fan's top card moves: onto the foundation of its
// suit in rising order, or onto a fan top of its suit one rank higher. Twice in a game the
// fans may be gathered, shuffled and dealt again in threes; once in a game one card may be
// drawn from anywhere in a fan. Everything outside the rules (sounds, questions, the card
// choice dialog, BackUp, the redeal's pauses) goes through GameEffects.

#include "table/GameEffects.h"
#include "table/GameRules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace three_shuffles {

inline constexpr int FanCount = 16;
inline constexpr int FanSize = 3;    // cards per fan at a deal
inline constexpr int ShufflesPerGame = 2;
// The foundations, left to right, hold hearts, clubs, diamonds and spades from their Aces.
inline constexpr std::array<int, 4> FoundationAces{26, 0, 13, 39};

// Everything a 3 shuffles position is made of. Tests lay positions with it directly.
struct Table {
    std::array<std::vector<int>, FanCount> fans; // bottom first
    Foundations foundations{FoundationAces};
    // The cards a shuffle is dealing out again, dealt from the end; empty between shuffles.
    std::vector<int> redeal;
    int shufflesLeft = ShufflesPerGame;
    bool drawMode = false;   // the next click on a fan chooses the fan to draw from
    int drawn = NoCard;      // the card drawn from a fan, waiting to be played
    int drawnFan = -1;       // where it came from, for Cancel draw
    int drawnPosition = -1;
    bool drawUsed = false;   // the drawn card was played: no draw is left

    friend bool operator==(const Table&, const Table&) = default;
};

class Rules {
public:
    // The callbacks: fan tops, foundations, the drawn card, the table's two buttons, and the
    // redeal's own step that deals the next card.
    enum Pile { FanPile = 0, FoundationPile = 1, DrawnPile = 2, ButtonPile = 3, RedealPile = 4 };
    // posCodes of the buttons.
    static constexpr int ShuffleCode = 500;
    static constexpr int DrawCode = 501;
    // Selection sources besides fan indexes.
    static constexpr int NoSource = -1;
    static constexpr int DrawnSource = -2;
    // A double click acts as two clicks, as it always has in this game.
    static constexpr CardEventMap Events{EventRoute::AsClick, EventRoute::Pass};
    // AutoPlay looks at the fan tops, one card per pass.
    static constexpr int AutoPlayGroups = 1;

    Rules() = default;
    explicit Rules(Table table, int selection = NoSource)
        : table_(std::move(table)), selection_(selection)
    {
    }

    // --- what the game window framework asks of every game ---
    // The four Aces stay out of the deck (they start on the foundations).
    static std::vector<int> fixedCards() { return {FoundationAces.begin(), FoundationAces.end()}; }
    // Deals the 48 cards from the deck's end, three to each fan in turn.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    // The Aces count: 4 at the deal, 52 when every card is up.
    int score() const { return table_.foundations.cardCount(); }
    bool hasSelection() const { return selection_ != NoSource; }
    void clearSelection();
    int playableCardAt(CardSpot spot) const;
    bool isSelectedAt(CardSpot spot) const;
    CardSpot selectedSpot() const;
    int selectedCard() const;
    std::optional<CardSpot> foundationTarget() const;
    // No limit: the first fan whose top card fits a foundation. Nothing while the player is
    // choosing a fan to draw from.
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks ---
    void clickFan(int fan, int event, GameEffects& fx);
    void clickFoundation(int foundation, int event, GameEffects& fx);
    void clickShuffle(int event, GameEffects& fx);
    void clickDraw(int event, GameEffects& fx);
    // One step of a shuffle's redeal: the next card onto the first fan still short of three.
    void dealNext();

    const Table& table() const { return table_; }
    int selection() const { return selection_; }
    // A shuffle is dealing the fans again.
    bool redealing() const { return !table_.redeal.empty(); }
    bool canShuffle() const { return table_.shufflesLeft > 0; }
    bool canDraw() const { return !table_.drawUsed; }

    friend bool operator==(const Rules&, const Rules&) = default;

private:
    void lookAt(int fan, GameEffects& fx) const;
    void drawFrom(int fan, GameEffects& fx);
    void cancelDraw(GameEffects& fx);
    void takeSelectedAway(GameEffects& fx);

    Table table_;
    int selection_ = NoSource;
};

} // namespace three_shuffles
