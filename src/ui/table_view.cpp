/*
 * Shows a tabulation as a table whose columns are fitted to the room there is. display() hands the
 * data to the model, measures each column's natural width and calls fitColumns(), which turns
 * these widths and the captions into needs, lets fitInto() settle the widths, and applies them. A
 * resize repeats the fitting from the stored widths without measuring the cells again. The header
 * breaks its captions by itself while painting, from the section sizes set here.
 */
#include "ui/grid.h"

#include <QHeaderView>
#include <QScrollBar>

#include <numeric>

namespace zemra::ui {
namespace {

constexpr int lineHeight = 23;

QFontMetrics captionMetrics(QFont font) {
    font.setWeight(QFont::DemiBold);
    return QFontMetrics(font);
}

int widthOf(const QString& lines, const QFontMetrics& metrics) {
    return metrics.size(0, lines).width();
}

// In two lines, broken at the blank that makes it narrowest.
QString broken(const QString& caption, const QFontMetrics& metrics) {
    // The added blanks give the loop its ends: it starts past the leading one and stops at the
    // trailing one, before indexOf() could return -1. " First Name " is tried as "First" over
    // "Name"; a single word has no inner blank and comes back unchanged.
    const QString words = ' ' + caption.simplified() + ' ';
    QString narrowest = caption;
    for (qsizetype blank = words.indexOf(' ', 1); blank + 1 < words.size(); blank = words.indexOf(' ', blank + 1))
        if (const QString lines = QString(words).insert(blank, " \n");
            widthOf(lines, metrics) < widthOf(narrowest, metrics))
            narrowest = lines;
    return narrowest;
}

// Breaks a caption that is too wide for its column.
class Header : public QHeaderView {
public:
    explicit Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) { setSectionResizeMode(Fixed); }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override {
        QHeaderView::initStyleOptionForIndex(option, section);
        const QFontMetrics metrics = captionMetrics(font());
        // Only the text about to be painted is broken. The model keeps the caption whole, so a
        // wider column shows it in one line again.
        if (widthOf(option->text, metrics) >= sectionSize(section))
            option->text = broken(option->text, metrics);
    }
};

// The widths of a grid's columns, and whether its captions and its rows take two lines.
struct Fit {
    std::vector<int> widths;
    bool captionsWrap = false;
    bool textsWrap = false;
};

// Widths in pixels: the widest measured cell with its padding, the header's size hint, and that
// hint less what breaking the caption saves.
struct Need {
    int contents, caption, brokenCaption;
    bool isText;
};

// Spare room is shared out, mostly to texts. A lack of it is taken from the widest, but never from a caption: first
// the captions take two lines, and then the texts that would still be cut short.
Fit fitInto(int room, const std::vector<Need>& needs) {
    constexpr int roomyText = 160, leastText = 110;
    Fit fit{std::vector<int>(needs.size())};
    std::vector<int>& widths = fit.widths;
    const auto total = [&] { return std::accumulate(widths.begin(), widths.end(), 0); };
    const auto narrowTo = [&](int cap) {
        for (size_t column = 0; column < widths.size(); ++column) {
            const Need& need = needs[column];
            widths[column] =
                std::max(std::min(need.contents, cap), fit.captionsWrap ? need.brokenCaption : need.caption);
        }
    };

    // This trial, with texts held to 160, only decides whether captions wrap. The loop then starts
    // afresh with the whole room as its cap, and runs at least once. With room for 600, short
    // captions and contents of 500 and 300, the cap falls to 300 and both columns get 300.
    // Captions can keep the total above the room even at the lowest cap.
    narrowTo(roomyText);
    fit.captionsWrap = total() > room;
    for (int cap = room; cap == room || (total() > room && cap > leastText); cap -= 4)
        narrowTo(cap);

    const auto weight = [&](size_t column) {
        return needs[column].isText ? widths[column] * widths[column] / 100 + 1 : 30;
    };
    int spare = std::max(0, room - total());
    int weights = 0;
    for (size_t column = 0; column < widths.size(); ++column)
        weights += weight(column);
    // Dividing by the weights still left hands out every spare pixel, the last column taking what
    // rounding left. Of 100 spare pixels, a text 160 wide (weight 257) gets 89 and a number
    // (weight 30) the other 11. A text's weight depends on its width, so it must be subtracted
    // before the width grows.
    for (size_t column = 0; column < widths.size(); ++column) {
        const int share = spare * weight(column) / weights;
        spare -= share;
        weights -= weight(column);
        widths[column] += share;
        fit.textsWrap |= widths[column] < needs[column].contents;
    }
    return fit;
}

} // namespace

class TableView::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(report::Tabulation next) {
        // The reset makes the view drop its indexes and selection, which is why display() selects
        // a row again afterwards.
        beginResetModel();
        table = std::move(next);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(table.rows); }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(table.columns.size());
    }

    QString text(size_t row, size_t column) const {
        // Painting cannot show a message; whatever works with a damaged value will.
        try {
            return report::cellText(table.cell(row, column));
        } catch (const std::exception&) {
            return "?";
        }
    }

    int alignment(size_t column) const { return int(table.columns[column].alignment() | Qt::AlignVCenter); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return alignment(index.column());
        // Calling an empty std::function would throw, so a table without a colouring function
        // leaves here.
        if ((role != Qt::ForegroundRole && role != Qt::BackgroundRole) || !colours)
            return {};
        const auto [ink, paper] = colours(index.row(), index.column());
        const QColor colour = role == Qt::ForegroundRole ? ink : paper;
        // An invalid colour becomes an empty value, which leaves the cell its usual colours.
        return colour.isValid() ? QVariant(colour) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= table.columns.size())
            return {};
        if (role == Qt::TextAlignmentRole)
            return alignment(section);
        return role == Qt::DisplayRole ? table.columns[section].caption : QVariant();
    }

    report::Tabulation table;
    std::function<Colours(size_t, int)> colours;
};

TableView::TableView(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
    setHorizontalHeader(new Header(this));
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(20);
    verticalHeader()->setDefaultSectionSize(lineHeight);
}

void TableView::colourCells(std::function<Colours(size_t, int)> colours) {
    model_->colours = std::move(colours);
}

void TableView::display(report::Tabulation table) {
    constexpr size_t samples = 60;
    model_->show(std::move(table));
    const size_t rows = model_->table.rows;
    const QFontMetrics metrics = fontMetrics();
    // fitColumns() looks these up by column, so there must be one for each column of the model
    // before it runs.
    naturalWidths_.assign(model_->table.columns.size(), 0);
    for (size_t column = 0; column < naturalWidths_.size(); ++column) {
        const report::ColumnHead& head = model_->table.columns[column];
        // A number may be typed over, so it has room for more digits than it shows. Without rows, the field decides.
        const int letters = head.kind == report::Kind::Number ? 5 : rows == 0 ? head.fieldWidth / 2 : 0;
        // A field 30 wide in an empty table reserves 15 zeros. With 600 rows, the loop below
        // measures rows 0 to 59 and also 599, 589 and so on down to 9, so the cost stays bounded
        // however long the table is.
        int widest = metrics.horizontalAdvance(QString(letters, '0'));
        // The first rows are all measured: even steps alone can meet the same paper of every student.
        for (size_t i = 0, taken = std::min(rows, samples); i < taken; ++i)
            for (const size_t row : {i, rows - 1 - i * rows / taken})
                widest = std::max(widest, metrics.horizontalAdvance(model_->text(row, column)));
        naturalWidths_[column] = widest + 14;
    }
    fitColumns();
    selectRow(0);
}

void TableView::fitColumns() {
    const QFontMetrics metrics = captionMetrics(font());
    std::vector<Need> needs;
    for (const report::ColumnHead& column : model_->table.columns) {
        // The hint includes the header's margins and the saving is text alone, so the margins
        // survive: a hint of 120 whose text shrinks from 100 to 60 leaves 80.
        const int caption = horizontalHeader()->sectionSizeHint(int(needs.size()));
        const int saved = widthOf(column.caption, metrics) - widthOf(broken(column.caption, metrics), metrics);
        needs.push_back({naturalWidths_[needs.size()], caption, caption - saved, column.kind == report::Kind::Text});
    }

    // The scroll bar comes only after the rows are laid out, so its room is left beforehand.
    const int twoLines = 2 * fontMetrics().height();
    const auto rowHeight = [&](const Fit& fit) { return fit.textsWrap ? twoLines + 3 : lineHeight; };
    const auto headHeight = [&](const Fit& fit) { return fit.captionsWrap ? twoLines + 8 : 0; };
    // Unlike the viewport, this area does not shrink when a scroll bar is showing, so the fit does
    // not depend on the previous one.
    const QSize room = contentsRect().size();
    Fit fit = fitInto(room.width(), needs);
    const int head = std::max(headHeight(fit), horizontalHeader()->sizeHint().height());
    // With 20 rows of 23 and a head of 30, 490 pixels are needed; in a height of 400 the columns
    // are fitted again without the bar's width.
    if (head + int64_t(model_->table.rows) * rowHeight(fit) > room.height())
        fit = fitInto(room.width() - verticalScrollBar()->sizeHint().width(), needs);

    for (size_t column = 0; column < fit.widths.size(); ++column)
        setColumnWidth(int(column), fit.widths[column]);
    horizontalHeader()->setMinimumHeight(headHeight(fit));
    // Word wrap and row height change together, so wordWrap() also tells which height the rows
    // have now.
    if (fit.textsWrap != wordWrap()) {
        setWordWrap(fit.textsWrap);
        verticalHeader()->setDefaultSectionSize(rowHeight(fit));
    }
    updateGeometries();
}

void TableView::resizeEvent(QResizeEvent* event) {
    // The widths come first, so that the base class lays out its scroll bars from the new ones.
    fitColumns();
    QTableView::resizeEvent(event);
}

} // namespace zemra::ui
