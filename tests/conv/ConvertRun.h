// Runs the converter in-process on arguments and a standard input text.
#pragma once

#include "Converter.h"

#include <sstream>
#include <string>
#include <vector>

struct ConvertRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

inline ConvertRun Convert(const std::vector<std::string>& arguments,
                          const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ConvertRun run;
    run.Status = RunConverter(arguments, {in, out, err, false});
    run.Out = out.str();
    run.Err = err.str();
    return run;
}
