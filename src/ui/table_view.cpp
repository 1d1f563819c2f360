#include "ui/grid.h"

#include <QHeaderView>

#include <numeric>

namespace zemra::ui {
namespace {

// How much narrower a caption becomes when it is broken at its best blank.
int savedByWrapping(const QString& caption, QFont font) {
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    const int whole = metrics.horizontalAdvance(caption);
    int narrowest = whole;
    for (qsizetype blank = caption.indexOf(' '); blank >= 0; blank = caption.indexOf(' ', blank + 1))
        narrowest = std::min(narrowest, std::max(metrics.horizontalAdvance(caption.left(blank + 1)),
                                                 metrics.horizontalAdvance(caption.mid(blank))));
    return whole - narrowest;
}

} // namespace

class TableView::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(report::Tabulation next) {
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
        if ((role != Qt::ForegroundRole && role != Qt::BackgroundRole) || !colours)
            return {};
        const auto [ink, paper] = colours(index.row(), index.column());
        const QColor colour = role == Qt::ForegroundRole ? ink : paper;
        return colour.isValid() ? QVariant(colour) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= table.columns.size())
            return {};
        if (role == Qt::TextAlignmentRole)
            return alignment(section) | (captionsWrap ? Qt::TextWordWrap : 0);
        return role == Qt::DisplayRole ? table.columns[section].caption : QVariant();
    }

    report::Tabulation table;
    std::function<Colours(size_t, int)> colours;
    bool captionsWrap = false;
};

TableView::TableView(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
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
    verticalHeader()->setDefaultSectionSize(23);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void TableView::colourCells(std::function<Colours(size_t, int)> colours) {
    model_->colours = std::move(colours);
}

void TableView::display(report::Tabulation table) {
    constexpr size_t samples = 60;
    model_->show(std::move(table));
    const size_t rows = model_->table.rows;
    const QFontMetrics metrics = fontMetrics();
    naturalWidths_.assign(model_->table.columns.size(), 0);
    for (size_t column = 0; column < naturalWidths_.size(); ++column) {
        const report::ColumnHead& head = model_->table.columns[column];
        // A number may be typed over, so it has room for more digits than it shows. Without rows, the field decides.
        const int letters = head.kind == report::Kind::Number ? 5 : rows == 0 ? head.fieldWidth / 2 : 0;
        int widest = metrics.horizontalAdvance(QString(letters, '0'));
        for (size_t i = 0, taken = std::min(rows, samples); i < taken; ++i)
            widest = std::max(widest, metrics.horizontalAdvance(model_->text(rows - 1 - i * rows / taken, column)));
        naturalWidths_[column] = widest + 14;
    }
    fitColumns();
    selectRow(0);
}

// Spare room is shared out, mostly to texts. A lack of it is taken from the widest, but never from a caption: where
// texts would be cut short, the captions take two lines.
void TableView::fitColumns() {
    constexpr int roomyText = 160, leastText = 110;
    const auto& columns = model_->table.columns;
    const int room = viewport()->width();
    std::vector<int> widths(columns.size());
    const auto total = [&] { return std::accumulate(widths.begin(), widths.end(), 0); };
    std::vector<int> captions;
    for (size_t column = 0; column < widths.size(); ++column)
        captions.push_back(horizontalHeader()->sectionSizeHint(int(column)));
    const auto narrowTo = [&](int cap) {
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(std::min(naturalWidths_[column], cap), captions[column]);
    };

    narrowTo(roomyText);
    model_->captionsWrap = total() > room;
    for (size_t column = 0; column < widths.size() && model_->captionsWrap; ++column)
        captions[column] -= savedByWrapping(columns[column].caption, font());
    for (int cap = room; cap == room || (total() > room && cap > leastText); cap -= 4)
        narrowTo(cap);

    const auto weight = [&](size_t column) {
        return columns[column].kind == report::Kind::Text ? widths[column] * widths[column] / 100 + 1 : 30;
    };
    int spare = std::max(0, room - total());
    int weights = 0;
    for (size_t column = 0; column < widths.size(); ++column)
        weights += weight(column);
    for (size_t column = 0; column < widths.size(); ++column) {
        const int share = spare * weight(column) / weights;
        spare -= share;
        weights -= weight(column);
        setColumnWidth(int(column), widths[column] + share);
    }
    horizontalHeader()->setMinimumHeight(model_->captionsWrap ? 2 * fontMetrics().height() + 8 : 0);
    updateGeometries();
}

void TableView::resizeEvent(QResizeEvent* event) {
    const int room = viewport()->width();
    fitColumns();
    QTableView::resizeEvent(event);
    // A scroll bar that comes or goes before the grid is on screen sends no event of its own.
    if (viewport()->width() != room)
        fitColumns();
}

} // namespace zemra::ui
