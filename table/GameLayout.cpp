#include "table/GameLayout.h"

#include "table/CardId.h"

#include <sstream>

const CardSpec* TableView::find(CardSpot spot) const
{
    for (const CardSpec& s : windows)
        if (s.pile == spot.pile && s.posCode == spot.posCode && s.pile != NoPile)
            return &s;
    return nullptr;
}

const CardSpec* TableView::findKey(int key) const
{
    for (const CardSpec& s : windows)
        if (s.key == key)
            return &s;
    return nullptr;
}

namespace {
std::string PictureText(int pictureId, bool faceUp)
{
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
        if (!s.enabled)
            out << " disabled";
        if (s.highlighted)
            out << " selected";
        out << '\n';
    }
    return out.str();
}
