#pragma once
// The pages of the Glory hall: a ranking of ten lines, or a game's two rankings of three lines.
// They only display: nothing in them can be selected.

#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <vector>

// A list of ranking lines. The lines keep their text exactly; on screen each tab-separated field
// is drawn in a column of its own (names to the left, figures to the right) so that the
// columns line up whatever the font.
class TRatingList : public QListWidget {
    Q_OBJECT
public:
    TRatingList(const QStringList& lines, int minimumRows, QWidget* parent = nullptr);

    QStringList lines() const;
    const std::vector<int>& columnWidths() const { return columns_; }
    int columnGap() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    std::vector<int> columns_;
    int rows_;
};

class TRatingDlg : public QWidget {
    Q_OBJECT
public:
    explicit TRatingDlg(const QStringList& tenLines, QWidget* parent = nullptr);
    TRatingList* list() const { return list_; }

private:
    TRatingList* list_;
};

class TGameRating : public QWidget {
    Q_OBJECT
public:
    // Lines 0 to 2: percentage of wins; lines 3 to 5: average score.
    explicit TGameRating(const QStringList& sixLines, QWidget* parent = nullptr);
    TRatingList* percentList() const { return percent_; }
    TRatingList* averageList() const { return average_; }

private:
    TRatingList* percent_;
    TRatingList* average_;
};
