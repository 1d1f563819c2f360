#pragma once

#include "report/column.h"
#include "report/report.h"

namespace zemra::report {

// A printed list with the row type forgotten; Listing fills it in.
struct ListingPlan {
    // A free-form band that belongs to the `count` rows from `first` on.
    struct Band {
        double height = 0;
        std::function<void(Page&, const QRectF&, size_t first, size_t count)> paint;
    };
    struct Group {
        std::function<bool(size_t, size_t)> together;
        std::function<QString(size_t)> heading;
        bool newPage = false;
        QString totalLabel = "Total";
        Band opening, closing;
    };

    QString name;
    Heading heading;
    Orientation orientation = Orientation::Upright;
    Tabulation table;
    std::vector<Group> groups;
    double fontSize = 8.5;
    double rowHeight = 0;
    QString countLabel;
    bool grandTotal = true;
};

Report paginate(ListingPlan plan);

// A list as an office would file it: heading and column heads on every page, groups, totals, page numbers.
// Columns take their widths from their contents, and long texts wrap.
//
//     return Listing("qvdsirt", {board, "District Sanction Intake"}, rows)
//         .group(districtTitle, &Intake::discode)
//         .columns({{"Course", &Intake::couname}, {"Intake", &Intake::intake, summed}});
template <class Row>
class Listing {
public:
    using Rows = dbf::List<Row>;
    using Title = std::function<QString(const Row&)>;
    using Painter = std::function<void(Page&, const QRectF&, const Rows& group)>;

    Listing(QString name, Heading heading, Rows rows)
        : plan_{std::move(name), std::move(heading)}, rows_(std::move(rows)) {}

    Listing& wide() { return set(plan_.orientation, Orientation::Wide); }
    Listing& fontSize(double points) { return set(plan_.fontSize, points); }
    // The least height of a row, for signing or for a picture.
    Listing& rowHeight(double millimetres) { return set(plan_.rowHeight, millimetres); }
    // Totals also give the number of rows: counting("Students")
    Listing& counting(QString label) { return set(plan_.countLabel, std::move(label)); }
    Listing& withoutGrandTotal() { return set(plan_.grandTotal, false); }
    Listing& columns(const Columns<Row>& columns) { return set(plan_.table, tabulate(rows_, columns)); }

    // Neighbouring rows that agree in the keys stand under a title and over their totals. Outer groups come first.
    template <class... Keys>
    Listing& group(Title title, Keys... keys) {
        const auto together = [rows = rows_, keys...](size_t a, size_t b) {
            return ((dbf::valueOf(keys, rows[a]) == dbf::valueOf(keys, rows[b])) && ...);
        };
        plan_.groups.push_back({together, [rows = rows_, title](size_t row) { return title(rows[row]); }});
        return *this;
    }

    // The rest are about the latest group.

    // It begins a page, with its title, which may have several lines, above the column heads.
    Listing& onNewPage() { return set(plan_.groups.back().newPage, true); }
    // An empty label leaves the group without totals.
    Listing& totalLabel(QString label) { return set(plan_.groups.back().totalLabel, std::move(label)); }
    // A band before its rows, such as a letter's address. On the group's first page it stands in for the title.
    Listing& opening(double height, Painter paint) { return set(plan_.groups.back().opening, band(height, paint)); }
    // A band after its totals, never alone on a page.
    Listing& closing(double height, Painter paint) { return set(plan_.groups.back().closing, band(height, paint)); }
    Listing& signedBy(const QStringList& captions) {
        return closing(22, [captions](Page& page, const QRectF& box, const Rows&) { page.signatures(box, captions); });
    }

    operator Report() const { return paginate(plan_); }

private:
    template <class Setting, class Value>
    Listing& set(Setting& setting, Value value) {
        setting = std::move(value);
        return *this;
    }

    ListingPlan::Band band(double height, const Painter& paint) const {
        return {height, [rows = rows_, paint](Page& page, const QRectF& box, size_t first, size_t count) {
                    paint(page, box, rows.slice(first, count));
                }};
    }

    ListingPlan plan_;
    Rows rows_;
};

} // namespace zemra::report
