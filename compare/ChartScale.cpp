/*
 * Rounds a fifth of the chart's top up to a step: 66.4 gives 13.28, power 10, step 20.
 */
#include "compare/ChartScale.h"

#include <cmath>
#include <initializer_list>

namespace fw::compare {

double NiceStep(double top) {
    const double rough = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
        if (m * power >= rough) return m * power;
    }
    return 10 * power;
}

}  // namespace fw::compare
