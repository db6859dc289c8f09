#pragma once

// A small game directory's data files, written with bare line feeds so that any save shows in
// the bytes (the editor writes CR LF). Sorted by name the cars are admiral, BLISTA, SPEEDER:
// admiral is shown first although it is the last vehicle line. SPEEDER is a boat with its line.
#include <sstream>
#include <string>

namespace torqlet::testing {

inline constexpr const char* kSmallHandling =
    "; a small game\n"
    "BLISTA 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 F P 7.0 0.65 0 30.0 "
    "1.4 0.11 0.2 0.8 20000 0.25 -0.15 0.5 0.0 2 0 1\n"
    "SPEEDER 1800.0 3.1 9.5 2.9 0.0 0.0 0.0 110 -1.5 15.0 0.9 5 190.0 30.0 R P 0.02 3.0 0 20.0 "
    "0.8 3.0 0.0 0.2 40000 0.4 0.8 0.5 0.0 80000 0 0\n"
    "admiral 1650.0 2.2 5.0 1.6 0.0 0.0 -0.1 75 0.75 0.8 0.5 5 165.0 21.0 R P 6.5 0.6 1 30.0 "
    "1.2 0.1 0.1 1.0 20000 0.3 -0.2 0.5 0.3 400000 1 1\n"
    "%SPEEDER 0.7 3.5 -0.5 0.4 0.3 0.9 1.0 3.0 2.0 0.8 0.6 0.5 0.4 5.0\n";

inline constexpr const char* kSmallDefinitions =
    "cars\n"
    "90, blista, blista, car, BLISTA, BLISTA, null, normal, 10, 7, 0, 250, 0.7\n"
    "91, speeder, speeder, boat, SPEEDER, SPEEDER, null, ignore, 10, 7, 0\n"
    "92, admiral, admiral, car, admiral, ADMIRAL, null, executive, 10, 7, 0, 250, 0.7\n"
    "end\n"
    "objs\n"
    "250, wheel_rim, generic, 1, 30\n"
    "end\n";

inline constexpr const char* kSmallColours =
    "col\n"
    "0,0,0\t\t# 0 black\t\tblack\n"
    "245,245,245\t\t# 1 white\t\twhite\n"
    "end\n"
    "car\n"
    "blista, 0,1 1,0\n"
    "admiral, 1,1\n"
    "end\n";

// Column B of the vehicle line of this identifier, as written in the file.
inline std::string MassIn(const std::string& handling, const std::string& identifier) {
    std::istringstream lines(handling);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string first, mass;
        if (fields >> first >> mass && first == identifier)
            return mass;
    }
    return "";
}

}  // namespace torqlet::testing
