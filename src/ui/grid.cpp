/*
 * Moves a single line editor over the typed cells of a table and hands what is entered to the
 * column's store. place_ holds the row and the index into typed_ of the cell being edited, and the
 * view's current index names the same cell for reading and geometry, so editCell sets both. An
 * editor that is not hidden means a cell is open. Moves by key or mouse within the grid pass
 * through leaveCell, and a refused store keeps the cell open.
 */
#include "ui/grid.h"

#include "ui/form.h"

#include <QKeyEvent>

namespace zemra::ui {

// The editor is a child of the viewport, so rectangles from visualRect fit it without conversion.
Grid::Grid(Form* owner, const QString& name) : TableView(owner), Control(owner, this, name, {}), editor_(viewport()) {
    editor_.setFocusPolicy(Qt::TabFocus);
    editor_.hide();
    editor_.installEventFilter(owner);
    viewport()->setFocusPolicy(Qt::NoFocus);
}

void Grid::showTable(report::Tabulation table) {
    const bool hadFocus = !editor_.isHidden();
    // The grid takes the focus before the editor is hidden, since Qt passes the focus of a widget
    // being hidden on to another one.
    if (hadFocus)
        setFocus();
    editor_.hide();
    place_ = {};
    display(std::move(table));
    if (hadFocus)
        enter();
}

void Grid::enter() {
    if (isTyped() && model()->rowCount() > 0)
        editCell(place_);
    else
        setFocus();
}

void Grid::editCell(Place place) {
    place_ = place;
    const Typed& typed = typed_[place.typed];
    const QModelIndex cell = model()->index(place.row, typed.column);
    setCurrentIndex(cell);
    // Scrolling comes before the editor is placed, because visualRect depends on the scroll
    // position.
    scrollTo(cell);
    editor_.setInput(typed.input);
    editor_.setText(cell.data().toString());
    editor_.setAccessibleName(model()->headerData(typed.column, Qt::Horizontal).toString().trimmed());
    editor_.setGeometry(visualRect(cell));
    editor_.show();
    editor_.setFocus();
    editor_.selectAll();
}

void Grid::updateGeometries() {
    TableView::updateGeometries();
    if (!editor_.isHidden())
        editor_.setGeometry(visualRect(currentIndex()));
}

bool Grid::leaveCell() {
    if (editor_.isHidden())
        return true;
    const Typed& typed = typed_[place_.typed];
    const QString before = currentIndex().data().toString();
    bool stored = false;
    form.mainWindow.attempt([&] { stored = typed.store(place_.row, editor_.text().trimmed()); });
    // The cell is read again after store: a value that store changed replaces the typed text, even
    // when it refused.
    if (const QString after = currentIndex().data().toString();
        after != before || (!stored && typed.refused == ShowsLine))
        editor_.setText(after);
    editor_.selectAll();
    viewport()->update();
    return stored;
}

bool Grid::leave() {
    return leaveCell();
}

void Grid::stepCell(int direction, bool byEnter) {
    const auto across = std::ssize(typed_);
    // Typed cells are numbered row by row. With three typed columns, Tab from row 2, index 1 gives
    // 2 * 3 + 1 + 1 = 8, which is row 2, index 2; the next Tab gives 9, row 3, index 0.
    auto next = place_.row * across + std::ptrdiff_t(place_.typed) + direction;
    while (byEnter && typed_[next % across].stop == TabOnly)
        ++next;
    if (next < 0 || next >= model()->rowCount() * across)
        form.step(direction > 0 ? Form::Forward : Form::Back);
    else if (leaveCell())
        editCell({int(next / across), size_t(next % across)});
}

void Grid::moveRows(int rows) {
    // Paging stops at the first or last row: in 8 rows, 15 down from row 5 gives row 7.
    const int row = std::clamp(place_.row + rows, 0, model()->rowCount() - 1);
    if (row != place_.row && leaveCell())
        editCell({row, place_.typed});
}

bool Grid::takeKey(const QKeyEvent& key) {
    if (editor_.isHidden()) {
        const bool opens = isEnter(key) && open_ && currentIndex().isValid();
        if (opens)
            openRow(currentIndex().row());
        return opens;
    }
    const int page = viewport()->height() / rowHeight(0);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        stepCell(1, isEnter(key));
        return true;
    case Qt::Key_Backtab:
        stepCell(-1, false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveRows(key.key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveRows(key.key() == Qt::Key_PageUp ? -page : page);
        return true;
    default:
        return false;
    }
}

// Keys that the cell's editor has no use for come here, and must not move the grid from under it.
void Grid::keyPressEvent(QKeyEvent* event) {
    if (editor_.isHidden())
        TableView::keyPressEvent(event);
}

std::optional<Grid::Place> Grid::placeAt(QPoint point) const {
    const QModelIndex cell = indexAt(point);
    if (!cell.isValid() || !isTyped())
        return std::nullopt;
    // A click on an untyped column opens the row's first typed cell.
    const auto typed = std::ranges::find(typed_, cell.column(), &Typed::column);
    return Place{cell.row(), typed == typed_.end() ? 0 : size_t(typed - typed_.begin())};
}

void Grid::mousePressEvent(QMouseEvent* event) {
    const auto place = placeAt(event->pos());
    // Coming from elsewhere, the cell typed last is not being left again.
    if (form.current() != this) {
        // place_ is set before the focus moves because enter() opens the cell it names; if the
        // move is refused, the old place comes back.
        const Place previous = std::exchange(place_, place.value_or(place_));
        if (!form.moveFocusTo(*this)) {
            place_ = previous;
            return;
        }
    } else if (place && leaveCell()) {
        editCell(*place);
    }
    if (!isTyped())
        TableView::mousePressEvent(event);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    if (!isTyped())
        TableView::mouseMoveEvent(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->pos());
    // Outside the cells the index is invalid and its column is -1, so this test rejects such
    // clicks too.
    if (cell.column() == 0 && open_ && form.moveFocusTo(*this))
        openRow(cell.row());
}

void Grid::openRow(int row) {
    form.mainWindow.attempt([&] { open_(row); });
}

} // namespace zemra::ui
