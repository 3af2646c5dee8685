/*
 * Formats the number without decimals and adds the sign: 86.4 becomes "86%".
 */
#include "records/charts/percent_text.h"

#include "engine/services/number_text.h"

namespace records {

std::string wholePercentText(float percent) {
    return engine::fixedText(percent, 0) + "%";
}

} // namespace records
