#include "ui/pickers.h"

#include "ui/form.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/type_ahead.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace zemra::ui {
namespace {

using Source = List<Pick> (*)(const Tables&, const PickerScope&);

template <class Row, class Shown, class Partner>
List<Pick> picks(const List<Row>& rows, Shown shown, Partner partner) {
    const report::Column<Row> first({}, shown);
    const report::Column<Row> second({}, partner);
    return rows.map([&](const Row& row) {
        return Pick{report::cellText(first.cell(row)), report::cellText(second.cell(row))};
    });
}

template <class Row, class Shown, class Partner>
List<Pick> sortedPicks(const List<Row>& rows, Shown shown, Partner partner) {
    return picks(rows.orderedBy(shown), shown, partner);
}

List<Pick> durations(const Tables& tables, const PickerScope& /*scope*/) {
    return sortedPicks(tables.durmst.all(), &tbduration::durname, &tbduration::durmonth);
}

List<Pick> paperTypes(const Tables& tables, const PickerScope& /*scope*/) {
    return sortedPicks(tables.typmst.all(), &tbtype::typename_, &tbtype::typecode);
}

List<Pick> typesButTheory(const Tables& tables, const PickerScope& scope) {
    return paperTypes(tables, scope).where([](const Pick& type) { return type.partner != paperType::theory; });
}

// A course code that is only begun lists the papers of every course that begins so.
List<Pick> subjects(const Tables& tables, const PickerScope& scope) {
    const auto inScope = [&](const tbcourse2& paper) {
        return paper.coucode.str().startsWith(scope.code) && paper.typecode.matches(scope.typecode);
    };
    return sortedPicks(tables.coumst2.where(inScope), &tbcourse2::subname, &tbcourse2::typecode);
}

List<Pick> theorySubjects(const Tables& tables, const PickerScope& scope) {
    return subjects(tables, {scope.code, paperType::theory});
}

List<Pick> months(const Tables& tables, const PickerScope& /*scope*/) {
    return picks(tables.motmst.all(), &tbmotmst::scmonth, &tbmotmst::smonth);
}

template <dbf::Name Group>
List<Pick> categories(const Tables& tables, const PickerScope& /*scope*/) {
    const auto inGroup = [](const tbcatmst& row) { return row.catcode.view().starts_with(Group.letters); };
    return sortedPicks(tables.catmst.where(inGroup), &tbcatmst::catname, &tbcatmst::catcode);
}

List<Pick> centres(const Tables& tables, const PickerScope& scope) {
    const auto inDistrict = [&](const tbexcent& centre) { return centre.discode.matches(scope.code); };
    return sortedPicks(tables.excent.where(inDistrict), &tbexcent::excecode, &tbexcent::excename);
}

struct Member {
    const char* name;
    const char* kind;
    int width;
    Source source;
    const char* firstHeader;
    const char* secondHeader;
    int searchLength; // 0: no limit, and the letters keep their case
    int boxLength;
};

// In the order of enum Picker.
// clang-format off
constexpr std::array<Member, 13> members{{
    {"qvdupu",   "Duration",                420, durations,        " Duration ",                "Month",         40, 12},
    {"qvtypu",   "Course Type",             420, paperTypes,       " Type ",                    nullptr,         40, 10},
    {"qvtypu2",  "Course Type",             420, typesButTheory,   " Type ",                    nullptr,         40, 10},
    {"qvsubpu",  "Subject",                 600, subjects,         " Month ",                   nullptr,         40, 65},
    {"qvsubpu1", "Subject",                 600, theorySubjects,   " Month ",                   nullptr,         40, 65},
    {"qvsubpu2", "Subject",                 600, subjects,         " Month ",                   nullptr,         40, 65},
    {"qvmotpu",  "Month",                   420, months,           " Month ",                   nullptr,          0, 10},
    {"qvmotpu2", "Month",                   420, months,           " Month ",                   nullptr,          0, 10},
    {"qvcatpu",  "Category",                420, categories<"CT">, " Category ",                nullptr,         15, 18},
    {"qvhadpu",  "Handicap",                420, categories<"HD">, " Handicap ",                nullptr,         15, 18},
    {"qvminpu",  "Category",                420, categories<"MN">, " Category ",                nullptr,         15, 18},
    {"qvedqpu",  "Education Qualification", 420, categories<"EQ">, " Education Qualification ", nullptr,         15, 18},
    {"qvexcpu",  "Exam Center",             700, centres,          " Center Code ",             " Center Name ", 40, 10},
}};
// clang-format on

const Member& memberOf(Picker picker) {
    return members.at(size_t(picker));
}

// Enter in the search box goes to the row found, and Enter in the list takes it.
class PickerWindow : public QDialog {
public:
    PickerWindow(QWidget* parent, const Member& member, List<Pick> choices, const QString& firstText)
        : QDialog(parent), choices_(std::move(choices)),
          search_(this, member.searchLength > 0 ? capitals(member.searchLength) : asTyped(255)), list_(this) {
        setObjectName(member.name);
        setProperty("picker", true);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowTitle(QString("Pop Up  (%1) ").arg(member.kind));
        resize(member.width, 400);

        search_.setObjectName("TxtPopUp1");
        search_.setAccessibleName("Search");
        search_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        search_.setText(firstText);
        connect(&search_, &QLineEdit::textEdited, this, &PickerWindow::find);

        report::Columns<Pick> columns{{member.firstHeader, &Pick::shown}};
        // The months of a duration stand to the right, as numbers do.
        if (member.source == durations)
            columns.emplace_back(member.secondHeader, [](const Pick& pick) { return pick.partner.toInt(); });
        else if (member.secondHeader)
            columns.emplace_back(member.secondHeader, &Pick::partner);
        list_.setObjectName("GrdPopUp");
        list_.display(report::tabulate(choices_, columns));
        connect(&list_, &QTableView::doubleClicked, this, &PickerWindow::choose);

        auto* layout = new QVBoxLayout(this);
        for (QWidget* part : std::initializer_list<QWidget*>{&search_, &list_}) {
            layout->addWidget(part);
            part->installEventFilter(this);
        }
        search_.setFocus(Qt::OtherFocusReason);
    }

    // A dialog opens with its text selected, but typing must extend the first letter and not replace it.
    void setVisible(bool visible) override {
        QDialog::setVisible(visible);
        search_.end(false);
    }

    std::optional<Pick> chosen;

private:
    void find() {
        const QString text = search_.text().trimmed();
        const auto found =
            std::ranges::find_if(choices_, [&](const Pick& pick) { return pick.shown.startsWith(text); });
        const int row = found == choices_.end() ? -1 : int(std::distance(choices_.begin(), found));
        list_.selectionModel()->setCurrentIndex(list_.model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void choose() {
        if (!list_.selectionModel()->hasSelection()) {
            search_.setFocus();
            return;
        }
        chosen = choices_[list_.currentIndex().row()];
        accept();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == &search_ && (isEnter(key) || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Down)) {
            find();
            list_.setFocus();
            return true;
        }
        if (isEnter(key)) {
            choose();
            return true;
        }
        // The list has no keyboard search: once it has the keyboard, only its arrows and page keys move it, and Tab
        // leaves it. Esc and every other key do nothing.
        if (watched == &list_)
            return !movesInList(key);
        return key.key() == Qt::Key_Escape;
    }

    static bool movesInList(const QKeyEvent& key) {
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
        }
    }

    List<Pick> choices_;
    InputLine search_;
    TableView list_;
};

// While a picker is up, the form beneath takes no input: its keys go to the picker and its clicks are dropped.
// Qt's own modality would instead drop the keys that reach the form before the new window has the keyboard, which
// on its first opening takes long enough for a clerk's second letter.
class FormBlock : public QObject {
public:
    explicit FormBlock(QWidget& picker) : picker_(picker) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget || widget->window() == &picker_)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept(); // so that the form's access keys come as plain keys, and go to the picker
            return true;
        case QEvent::KeyPress: {
            const std::unique_ptr<QEvent> key(event->clone());
            QApplication::sendEvent(picker_.focusWidget() ? picker_.focusWidget() : &picker_, key.get());
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            return true;
        default:
            return isPointerInput(*event);
        }
    }

    QWidget& picker_;
};

// No key is lost on the way into the window or out of it.
std::optional<Pick> runPicker(Form& form, const Member& member, List<Pick> choices, const QString& firstText) {
    PickerWindow window(&form, member, std::move(choices), firstText);
    std::optional<TypeAhead> ahead;
    {
        const FormBlock block(window);
        QEventLoop loop;
        QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
        // Keys typed after the choice belong to the form, which gets them once the picker has gone.
        QObject::connect(&window, &QDialog::accepted, [&] { ahead.emplace(form.mainWindow); });
        window.show();
        window.activateWindow();
        loop.exec();
    }
    form.window()->activateWindow();
    return window.chosen;
}

bool opensPicker(const QKeyEvent& key) {
    const bool modifier = (key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock) || key.key() == Qt::Key_AltGr
                          || key.key() == Qt::Key_Super_L || key.key() == Qt::Key_Super_R;
    return !modifier && !isEnter(key) && key.key() != Qt::Key_Escape && key.key() != Qt::Key_Backtab
           && !(key.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

PickerBox::PickerBox(Form* owner, const QString& name, const QString& label, Picker picker,
                     std::function<PickerScope()> scope)
    : Box(owner, name, label, capitals(memberOf(picker).boxLength)), picker_(picker), scope_(std::move(scope)) {
    setReadOnly(true);
    setPlaceholderText("any key");
}

List<Pick> PickerBox::choices() const {
    return memberOf(picker_).source(form.office.tables, scope_ ? scope_() : PickerScope());
}

void PickerBox::setValue(const Pick& pick) {
    setText(pick.shown);
    partner_ = pick.partner;
}

void PickerBox::setPartner(const QString& partner) {
    const List<Pick> all = choices();
    const auto found = std::ranges::find(all, partner, &Pick::partner);
    setValue({found == all.end() ? QString() : found->shown, partner});
}

bool PickerBox::takeKey(const QKeyEvent& key) {
    if (!opensPicker(key))
        return false;
    const QString typed = key.text().toUpper();
    const QString firstText = !typed.isEmpty() && typed[0].isPrint() ? typed : QString();
    if (const auto chosen = runPicker(form, memberOf(picker_), choices(), firstText)) {
        setValue(*chosen);
        if (action_)
            action_();
        form.step(Form::Forward);
    }
    return true;
}

MonthBox::MonthBox(Form* owner, const QString& name, const QString& label)
    : PickerBox(owner, name, label, name.endsWith('1') ? Picker::qvmotpu2 : Picker::qvmotpu) {}

} // namespace zemra::ui
