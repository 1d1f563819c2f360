/*
 * Sorts row positions by several keys in stable passes, so the first key, sorted last, decides and
 * the later ones settle its ties.
 */
#include "dbf/list.h"

#include <numeric>

namespace zemra::dbf {

// A counting sort for each key, from the last to the first.
std::vector<uint32_t> orderOf(const std::vector<Ranks>& keys) {
    std::vector<uint32_t> order(keys.front().valueOfRow.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<uint32_t> sorted(order.size());
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        std::vector<uint32_t> nextPlace(key->valuesInOrder.size());
        for (const uint32_t value : key->valueOfRow)
            ++nextPlace[value];
        uint32_t taken = 0;
        // Turns counts into first places: if value 1 comes before value 0, with counts 2 and 3,
        // they start at 0 and 2.
        for (const uint32_t value : key->valuesInOrder)
            taken += std::exchange(nextPlace[value], taken);
        for (const uint32_t position : order)
            sorted[nextPlace[key->valueOfRow[position]]++] = position;
        order.swap(sorted);
    }
    return order;
}

} // namespace zemra::dbf
