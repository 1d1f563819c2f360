#pragma once

#include "dbf/header.h"
#include "dbf/list.h"
#include "dbf/store.h"

class QFile;

namespace zemra::dbf {

// Records side by side, each a deletion mark followed by its fields.
struct Records {
    std::shared_ptr<const void> owner;
    const char* first = nullptr;
    size_t count = 0;
    size_t stride = 1;
    QFile* file = nullptr; // that they are mapped from, if they are
    int64_t offset = 0;    // of the first in that file

    const char* operator[](size_t number) const { return first + number * stride; }
    // Hands over copies of all the records, a block at a time. Reading a file through a small buffer is several
    // times faster than touching every page of its mapping.
    void scan(const std::function<void(const char* block, size_t firstNumber, size_t count)>& visit) const;
};

// The rows of a table that are not marked deleted, in stored order, read where they lie in the file.
// Rows appended later are not among them; a later change to one of them shows.
template <class Row>
class Rows {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        const_iterator() = default;
        const_iterator(const char* at, const char* end) : at_(at), end_(end) { skipDeleted(); }
        const Row& operator*() const { return *reinterpret_cast<const Row*>(at_ + 1); }
        const Row* operator->() const { return &**this; }
        const_iterator& operator++() {
            at_ += stride;
            skipDeleted();
            return *this;
        }
        const_iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const const_iterator&) const = default;

    private:
        static constexpr size_t stride = sizeof(Row) + 1;

        void skipDeleted() {
            while (at_ != end_ && *at_ == deletedMark)
                at_ += stride;
        }

        const char* at_ = nullptr;
        const char* end_ = nullptr;
    };

    explicit Rows(Records records) : records_(std::move(records)) {}

    const_iterator begin() const { return {records_[0], records_[records_.count]}; }
    const_iterator end() const { return {records_[records_.count], records_[records_.count]}; }

    // The test is shown a passing copy of each row: it must keep no pointer or view into it.
    template <class Test>
    List<Row> where(Test test) const {
        typename List<Row>::Pointers kept;
        records_.scan([&](const char* record, size_t number, size_t count) {
            for (const size_t end = number + count; number < end; ++number, record += sizeof(Row) + 1)
                if (*record != deletedMark && test(*reinterpret_cast<const Row*>(record + 1)))
                    kept.push_back(reinterpret_cast<const Row*>(records_[number] + 1));
        });
        return {records_.owner, std::move(kept)};
    }

    // The fastest way through a large table; like `where`, it shows passing copies.
    template <class Visit>
    void forEach(Visit visit) const {
        where([&](const Row& row) {
            visit(row);
            return false;
        });
    }

    List<Row> all() const {
        return where([](const Row&) { return true; });
    }

    // The first row that passes the test, or null. It lives as long as this object.
    template <class Test>
    const Row* first(Test test) const& {
        const auto found = std::find_if(begin(), end(), test);
        return found == end() ? nullptr : &*found;
    }
    template <class Test>
    const Row* first(Test test) const&& = delete;

private:
    Records records_;
};

// A file's name and layout, apart from the type of its rows.
class TableFile {
public:
    struct Contents {
        Header header;
        std::string_view bytes;
        Records records;
    };

    TableFile(Store& store, Folder folder, QString name, Layout layout, const Layout& rowLayout);

    QString path() const { return folder_.pathOf(name_); }
    QString shown() const { return folder_.shown(name_); }
    bool exists() const { return folder_.has(name_); }
    bool isSameFile(const TableFile& other) const;
    const Layout& layout() const { return layout_; }
    const Layout& rowLayout() const { return *rowLayout_; }

    // Maps the file and reads its header. Throws if it is missing, damaged or of another layout.
    Contents open() const;
    // The same records in the layout of the row type.
    Records asRows(const Records& stored) const;

private:
    Store* store_;
    Folder folder_;
    QString name_;
    Layout layout_;
    const Layout* rowLayout_;
};

// A table of `Row`s. Its file may hold fewer fields than the row has, or hold them in another order.
// It keeps nothing open: every reading sees the file as it then stands.
template <class Row>
class Table : public TableFile {
public:
    Table(Store& store, Folder folder, QString fileName, Layout layout = layoutOf<Row>())
        : TableFile(store, std::move(folder), std::move(fileName), std::move(layout), layoutOf<Row>()) {}

    Rows<Row> rows() const { return Rows<Row>(asRows(open().records)); }
    List<Row> all() const { return rows().all(); }

    template <class Test>
    List<Row> where(Test test) const {
        return rows().where(test);
    }

    // A copy of the first row whose field has the value. For many lookups, build an Index.
    template <class Member, class Value>
    std::optional<Row> find(Member member, const Value& value) const {
        const Rows<Row> stored = rows();
        const Row* found = stored.first([&](const Row& row) { return row.*member == value; });
        return found ? std::optional(*found) : std::nullopt;
    }
};

// The live records of a file from outside in the layout `rowLayout`: the fields of `wanted`, found by name, and
// every value of them checked.
Records readForeign(const Folder& folder, const QString& name, const Layout& wanted, const Layout& rowLayout,
                    LongText longText);

// Reads a whole file that another office sent. Throws an Error that names the file and the trouble.
template <class Row>
List<Row> readForeign(const Folder& folder, const QString& name, const Layout& wanted = layoutOf<Row>(),
                      LongText longText = LongText::Refuse) {
    return Rows<Row>(readForeign(folder, name, wanted, layoutOf<Row>(), longText)).all();
}

// The fields that a file from outside has, for a Table that is to change it in place.
Layout layoutOfFile(const Folder& folder, const QString& name);

} // namespace zemra::dbf
