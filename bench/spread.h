// The median, the least and the most of a benchmark's repetitions: the spread of a machine
// that other work shares.
#pragma once

#include <algorithm>
#include <vector>

struct Spread {
    double median, least, most;
};

inline Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}
