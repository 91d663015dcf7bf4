// A table of small programs and what Debug.Print shows when each runs, for parameterised suites.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/vbhost/basic_fixture.h"

struct ProgramCase {
    const char* name;
    const char* program;  // the statements of Sub Main, or a whole module when it has "Sub Main"
    const char* output;   // what Debug.Print wrote; for a run-time error, "run-time error N: text" after it
};

inline std::string CaseName(const testing::TestParamInfo<ProgramCase>& info) { return info.param.name; }

class ProgramCases : public BasicFixture, public testing::WithParamInterface<ProgramCase> {
protected:
    // Output, and the error the run ended with on a line of its own.
    std::string Outcome(const ProgramCase& c) {
        std::string program = c.program;
        std::string output = program.find("Sub Main") != std::string::npos ? RunModule(program) : Run(program);
        std::string error = RunError();
        return error.empty() ? output : output + error;
    }
};

// The same, in the language of Visual Basic 2.0 and 3.0.
class LaterProgramCases : public ProgramCases {
protected:
    LaterProgramCases() { language = vbhost::basic::Language::VisualBasic3; }
};

#define PROGRAM_CASES(Suite, cases)                                              \
    TEST_P(Suite, PrintsWhatVisualBasicPrints) {                                 \
        EXPECT_EQ(Outcome(GetParam()), GetParam().output) << GetParam().program; \
    }                                                                            \
    INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(cases), CaseName)
