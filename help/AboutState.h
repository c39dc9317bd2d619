#pragma once
// The about window's animation as a value: the twenty flying cards and the flipping title panel.
// It lives for the whole run, so a second opening carries on where the first one stopped.

#include <array>

struct FlyingCard {
    double distance = 0; // 0 at the viewer; cards start again far away when they pass it
    int x = 0;           // position around the window's centre, at distance 0
    int y = 0;
    int cardId = 0;
};

// A rectangle by its edges, right and bottom exclusive.
struct AboutRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const AboutRect&) const = default;
};

// One strip of the title panel: the source columns of the face and where they are drawn.
struct AboutStrip {
    AboutRect source;
    AboutRect target;
    bool operator==(const AboutStrip&) const = default;
};

inline constexpr int AboutWidth = 400, AboutHeight = 300;
inline constexpr int AboutCardCount = 20;
inline constexpr int AboutStripCount = 10;
inline constexpr int AboutFaceWidth = 266, AboutFaceHeight = 100;
inline constexpr int AboutFaceX = 131, AboutFaceY = 2;
inline constexpr int AboutLogoWidth = 128, AboutLogoHeight = 100;
inline constexpr int AboutLogoX = 2, AboutLogoY = 2;

struct AboutState {
    std::array<FlyingCard, AboutCardCount> cards{};
    bool cardsReady = false;
    double v = 0.1;     // > 0 shows the front face; |v| below 1 is the panel turning
    double step = 0.05; // change of v per tick; its sign turns at +-3

    // Deals the twenty cards from the shared random generator (the caller seeds it).
    void setUpCards();
    // Every card comes 0.1 nearer; one that passes the viewer starts again far away.
    void advanceCards();
    // Farthest first, so that nearer cards are drawn over farther ones. Equal distances keep
    // their order.
    void sortCards();
    // Moves v by one step, turning back at +-3.
    void advanceFlip();

    // The state changes of one drawn frame: the first frame of the run seeds the generator
    // from the clock and deals; a frame drawn for a timer tick moves cards and panel; every
    // frame sorts. A frame without a tick leaves everything as it was (apart from the first).
    void frame(bool tick);

    bool frontFace() const { return v > 0; }
    // How far the panel is open: 1 whole, 0 edge-on.
    double openness() const;
};

// Where a flying card is drawn: its 71 x 96 rectangle seen from its distance, around the
// window's centre.
AboutRect FlyingCardRect(const FlyingCard& card);
// The ten strips of the title panel for a value of v.
std::array<AboutStrip, AboutStripCount> AboutStrips(double v);

// The one animation state of this run.
AboutState& ProcessAboutState();
