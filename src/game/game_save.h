#pragma once

namespace torqlet {

// After the failures of a save in which some files could not be written: the others, although
// complete, were not put in place either.
inline constexpr const char* kNothingSavedMessage =
    "No game file was changed: the three files are saved together or not at all.";

}  // namespace torqlet
