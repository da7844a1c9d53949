/*
 * Turns sexagesimal parts into one value: 10, 30, 36 gives 10.51.
 */
#include "numeric/sexagesimal.h"

Extended SexagesimalSum(double whole, double minutes, double seconds) {
    return Add(Add(Divide(minutes, kMinutesPerUnit), whole), Divide(seconds, kSecondsPerUnit));
}
