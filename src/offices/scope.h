#pragma once

#include "data/tables.h"

namespace zemra::offices {

enum class Level { District, Region };

// A district, which is made up of institutes, or a region, which is made up of districts.
struct Scope {
    Level level = Level::District;
    QString code;

    // The table's rows that belong here, in stored order.
    template <class Row>
    List<Row> rowsOf(const Table<Row>& table) const {
        return table.where(
            [this](const Row& row) { return level == Level::District ? row.discode == code : row.regcode == code; });
    }

    // Gives the code of the institute or district that a row belongs to.
    auto member() const {
        return [ofDistrict = level == Level::District](const auto& row) {
            return ofDistrict ? row.inscode.view() : row.discode.view();
        };
    }
};

} // namespace zemra::offices
