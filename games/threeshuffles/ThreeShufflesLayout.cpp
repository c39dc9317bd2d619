/*
 * Turns a 3 shuffles rules state into a TableView: sixteen fans laid with one shared FanLook, four
 * foundations, the drawn card when there is one, and the Shuffle and Draw buttons when the rules
 * allow them. Positions come from the place functions, and several shift slightly with the Russian
 * interface. The Draw button keeps one position code, but its picture and text change to a cancel
 * while a drawn card waits.
 */
#include "games/threeshuffles/ThreeShufflesLayout.h"

#include "core/Settings.h"
#include "games/threeshuffles/ThreeShufflesPictures.h"
#include "table/CardId.h"

namespace three_shuffles {

// Worked example: fan 7 gives (20 + 125 * 2, 10 + 100 * 1) = (270, 110), and fan 15 gives (20,
// 310).
QPoint FanOrigin(int fan) { return {20 + 125 * (fan % 5), 10 + 100 * (fan / 5)}; }

// Worked example: foundation 3 lies at x = 305 + 243 = 548.
QPoint FoundationPlace(int foundation) { return {305 + 81 * foundation, 320}; }

QPoint DrawnPlace(bool russian) { return {russian ? 230 : 227, 320}; }

QRect ScoreLabelPlace(bool russian) { return russian ? QRect(136, 315, 98, 24) : QRect(135, 315, 96, 24); }
QRect TimeLabelPlace(bool russian) { return russian ? QRect(136, 340, 98, 24) : QRect(135, 340, 96, 24); }
QRect ShuffleButtonPlace(bool russian) { return russian ? QRect(137, 365, 98, 22) : QRect(136, 365, 96, 22); }
QRect DrawButtonPlace(bool russian) { return russian ? QRect(137, 388, 98, 22) : QRect(136, 388, 96, 22); }

TableView Layout(const Rules& rules)
{
    const Table& t = rules.table();
    const bool russian = RusInterface != 0;
    TableView view;

    // One look serves every fan: four cards shown, 15 pixels apart.
    FanLook look;
    look.shown = FanShown;
    look.step = FanStep;
    look.emptyPicture = PlaceholderMark;
    look.emptyPosCode = EmptyFanCode;
    look.emptyCallback = false; // an empty fan takes nothing and shows nothing
    for (int f = 0; f < FanCount; ++f) {
        const QPoint o = FanOrigin(f);
        const size_t first = view.windows.size();
        // The fan's index is both its position code and its selection code, so selection() == f
        // highlights it.
        LayFan(view, t.fans[f], o.x(), o.y(), FanKey(f), Rules::FanPile, f,
               rules.selection() == f, look);
        NamePlace(view, first, {"Fan", "Веер", f + 1});
    }
    for (int k = 0; k < 4; ++k) {
        const QPoint p = FoundationPlace(k);
        // The foundation's top value is shown as it is, with no placeholder substitution.
        view.windows.push_back({FoundationKey + k, t.foundations.top[k], true, p.x(), p.y(),
                                Rules::FoundationPile, k, true, false,
                                {"Foundation", "База", k + 1}});
    }
    // The drawn card gets a window only while one waits, and is highlighted when it is the
    // selection.
    if (t.drawn != NoCard) {
        const QPoint p = DrawnPlace(russian);
        view.windows.push_back({DrawnKey, t.drawn, true, p.x(), p.y(), Rules::DrawnPile, 0, true,
                                rules.selection() == Rules::DrawnSource,
                                {"Drawn card", "Вынутая карта"}});
    }

    // Each button is added only when the rules allow its action, so a button that cannot be used
    // is absent.
    if (rules.canShuffle()) {
        ButtonSpec shuffle;
        shuffle.key = ShuffleButtonKey;
        shuffle.place = ShuffleButtonPlace(russian);
        shuffle.drawPicture = russian ? &ShufflePictureRussian : &ShufflePictureEnglish;
        shuffle.text = russian ? QStringLiteral("Перетасовка") : QStringLiteral("Shuffle");
        shuffle.pile = Rules::ButtonPile;
        shuffle.posCode = Rules::ShuffleCode;
        view.buttons.push_back(shuffle);
    }
    if (rules.canDraw()) {
        // Both states send DrawCode, so the rules decide from the drawn card whether this is a
        // draw or a cancel.
        const bool waiting = t.drawn != NoCard;
        ButtonSpec draw;
        draw.key = DrawButtonKey;
        draw.place = DrawButtonPlace(russian);
        if (waiting) {
            draw.drawPicture = russian ? &CancelDrawPictureRussian : &CancelDrawPictureEnglish;
            draw.text = russian ? QStringLiteral("Вернуть карту") : QStringLiteral("Cancel draw");
        } else {
            draw.drawPicture = russian ? &DrawCardPictureRussian : &DrawCardPictureEnglish;
            draw.text = russian ? QStringLiteral("Достать карту") : QStringLiteral("Draw card");
        }
        draw.pile = Rules::ButtonPile;
        draw.posCode = Rules::DrawCode;
        view.buttons.push_back(draw);
    }
    return view;
}

} // namespace three_shuffles
