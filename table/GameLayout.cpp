/*
 * Builds a TableView, the list of card windows, painted cards, buttons and panels a game shows,
 * and prints one back as text. LayFaceDownPile and LayFan append the usual pile shapes to
 * `windows` and `painted`. NamePlace then stamps a place on the windows one pile just added.
 * DumpView writes every part of a view, one line per item, so layouts can be compared in tests.
 */
#include "table/GameLayout.h"

#include "table/CardId.h"
#include "table/RulePieces.h"

#include <algorithm>

#include <sstream>

const CardSpec* TableView::find(CardSpot spot) const
{
    // Windows without a callback never match. The first match in bottom-first order wins.
    for (const CardSpec& s : windows)
        if (s.pile == spot.pile && s.posCode == spot.posCode && s.pile != NoPile)
            return &s;
    return nullptr;
}

void LayFaceDownPile(TableView& view, const std::vector<int>& cards, int x, int y, int key,
                     int pile, int posCode, int emptyPicture, int depth)
{
    const int n = int(cards.size());
    if (n == 0) {
        view.windows.push_back({key, emptyPicture, true, x, y, pile, posCode});
        return;
    }
    // Paints at most `depth` cards under the window, never the top card. For example, 8 cards at
    // depth 5 gives m = 5: cards 2 to 6 are painted at offsets 0 to 4, and card 7 becomes the
    // window at (x+5, y-5). A single card gives m = 0: no painted cards, and the window sits at
    // (x, y).
    const int m = std::min(n - 1, depth);
    for (int i = 0; i < m; ++i)
        view.painted.push_back({x + i, y - i, cards[n - 1 - m + i], false});
    view.windows.push_back({key, cards[n - 1], false, x + m, y - m, pile, posCode});
}

void LayFan(TableView& view, const std::vector<int>& cards, int x, int y, int key, int pile,
            int posCode, bool selected, const FanLook& look)
{
    const FanPlaces fan = FanOf(int(cards.size()), look.shown);
    if (fan.fanned.empty()) {
        view.windows.push_back({key, look.emptyPicture, true, x, y,
                                look.emptyCallback ? pile : NoPile, look.emptyPosCode});
        return;
    }
    // The edge window is pushed first, so it lies under the fan.
    if (fan.edge != NoCard)
        view.windows.push_back({key + look.shown, cards[fan.edge], true, x - 2, y, NoPile, 0,
                                false});
    // Every fanned card except the last gets key+1+j and no callback. The last one, rightmost and
    // on top, keeps `key`, the callback and the selection.
    const int last = int(fan.fanned.size()) - 1;
    for (int j = 0; j < last; ++j)
        view.windows.push_back({key + 1 + j, cards[fan.fanned[j]], true, x + look.step * j, y,
                                NoPile, 0, false});
    view.windows.push_back({key, cards[fan.fanned[last]], true, x + look.step * last, y, pile,
                            posCode, true, selected});
}

// The caller records windows.size() before laying a pile and passes it as `from`.
void NamePlace(TableView& view, size_t from, const CardPlace& place)
{
    for (size_t i = from; i < view.windows.size(); ++i)
        view.windows[i].place = place;
}

namespace {
std::string PictureText(int pictureId, bool faceUp)
{
    // Face-down cards show their name in brackets. A picture that is no card prints as "[--]".
    if (!faceUp) {
        std::string hidden = CardText(pictureId);
        hidden.insert(hidden.begin(), '[');
        hidden.push_back(']');
        return hidden;
    }
    switch (pictureId) {
    case NoRedealMark: return "<no redeal>";
    case PlaceholderMark: return "<empty>";
    case RedealMark: return "<redeal>";
    default: return CardText(pictureId);
    }
}
} // namespace

std::string DumpView(const TableView& view)
{
    std::ostringstream out;
    for (const PaintedCard& p : view.painted)
        out << "painted " << PictureText(p.pictureId, p.faceUp) << " at " << p.x << ',' << p.y
            << '\n';
    for (const CardSpec& s : view.windows) {
        out << "window " << s.key << ' ' << PictureText(s.pictureId, s.faceUp) << " at " << s.x
            << ',' << s.y << " pile " << s.pile << " pos " << s.posCode;
        // Only flags that differ from a CardSpec's defaults are written.
        if (!s.enabled)
            out << " disabled";
        if (s.highlighted)
            out << " selected";
        out << '\n';
    }
    for (const ButtonSpec& b : view.buttons)
        out << "button " << b.key << ' ' << b.text.toStdString() << " pile " << b.pile << " pos "
            << b.posCode << '\n';
    for (const PanelSpec& p : view.panels)
        out << "panel " << p.key << ' ' << p.state << '\n';
    return out.str();
}
