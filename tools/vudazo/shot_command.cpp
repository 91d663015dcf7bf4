#include "tools/vudazo/shot_command.h"

#include <chrono>

#include "tools/vudazo/session.h"
#include "win16/gdi/gdi_system.h"

namespace cli {

void RunShot(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (operands.size() != 2) throw UsageError("shot takes a form file and the PNG file to write");
    Options withForm = options;
    withForm.form = operands[0];
    Session session(withForm, streams.err, streams.out);
    session.RunFor(std::chrono::milliseconds(options.forMilliseconds));
    session.machine.gdi().WriteScreenPng(operands[1]);
}

}  // namespace cli
