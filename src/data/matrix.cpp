/*
 * Tallies pairs of codes: row() and column() turn codes into positions, and add() counts at them.
 */
#include "data/matrix.h"

#include <numeric>

namespace zemra {

int MatrixRow::sdtot() const {
    return std::reduce(counts.begin(), counts.end());
}

size_t Matrix::row(const Code& code, const Name& name) {
    // The size before the push is the new row's position; a known code keeps its first name.
    const auto [place, isNew] = rowOf_.try_emplace(std::string(code.view()), rows_.size());
    if (isNew)
        rows_.push_back({code, name});
    return place->second;
}

size_t Matrix::column(const Code& code, const Name& caption) {
    const auto [place, isNew] = columnOf_.try_emplace(std::string(code.view()), captions_.size());
    if (isNew)
        captions_ << caption.str();
    return place->second;
}

void Matrix::add(size_t row, size_t column, int count) {
    std::vector<int>& counts = rows_.at(row).counts;
    // Grows a row only to its last counted column, never shrinking it, so rows differ in length.
    counts.resize(std::max(counts.size(), column + 1));
    counts[column] += count;
}

void Matrix::removeRows() {
    rows_.clear();
    rowOf_.clear();
}

} // namespace zemra
