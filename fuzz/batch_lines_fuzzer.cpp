// Batch lines: every line of the input runs as `vudazo batch --form boxes.frm` runs it, calls,
// argument texts and directives alike, on drive C: in the sandbox. :shot is left out, as it
// writes a host file wherever its line says.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/support/harness_inputs.h"
#include "fuzz/support/sandbox_drive.h"
#include "tools/vudazo/batch_command.h"
#include "tools/vudazo/session.h"

namespace {

fuzz::SandboxDrive& Drive() {
    static fuzz::SandboxDrive drive;
    return drive;
}

// Anywhere in the line, in any case: the batch's own reading skips more kinds of blank than a
// harness should have to know.
bool WritesAHostFile(std::string_view line) {
    std::string lowered(line);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered.find(":shot") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cli::Options options;
    options.machine.configuration = Drive().Configuration();
    options.machine.clockStart = fuzz::kStartOfTime;
    options.form = fuzz::kDemoForm.string();
    std::ostringstream discarded;
    {
        cli::Session session(options, discarded, discarded);
        for (std::string_view line : fuzz::Lines(std::string_view(reinterpret_cast<const char*>(data), size))) {
            if (line.find_first_not_of(" \t") == std::string_view::npos || WritesAHostFile(line)) continue;
            try {
                discarded << cli::RunBatchLine(session, std::string(line), false);
            } catch (const std::exception& error) {
                discarded << error.what();  // a line that fails, as the batch reports it
            }
        }
    }
    Drive().CheckAndReset();
    return 0;
}
