// What must hold in every state the game can reach, read from a dump (`dump FILE` or `dump -`): the
// parameter table's values in their ranges (stress never below 0, the 0–100 values within 0–100, class
// levels 1–3, item counts never below 0 and the general and high items never above the capacity,
// research points never below 0), the calendar's fields in their ranges, a plan of 20 characters, five
// valid quest slots and every save record readable. The random player checks them after every step.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace chalkbloom::soak {

// Each broken invariant as one line naming the value; empty when all hold. Fields a dump leaves out
// (the store before it exists) are not checked.
std::vector<std::string> CheckInvariants(const nlohmann::json& dump);

}  // namespace chalkbloom::soak
